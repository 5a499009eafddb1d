/*
 * Builds the dialog of the dealer price screen around an UrunFormu model. The EditableGrid shows
 * l1 through an EditableListTableModel whose writes go to hucreYaz, Down on the last row goes to
 * asagiOk, and the save button runs save. The model is made before the table model, which is built
 * from model_->l1(). Rows are loaded only after the grid has its model, and the columns are sized
 * after that.
 */
#include "settings/urun_formu_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editable_grid.h"
#include "ui/editable_list_table_model.h"

namespace kavrel {

namespace {

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    // Enter belongs to the grid's cells; it must not save or close the screen.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

UrunFormuWindow::UrunFormuWindow(const ScreenContext& context, QWidget* parent)
    : QDialog(parent), grid_(new EditableGrid(this)) {
    setObjectName(QStringLiteral("urunform"));
    setWindowTitle(QString::fromUtf8(UrunFormu::kCaption));
    // The dialog is destroyed when it closes, so unsaved edits go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_->setObjectName(QStringLiteral("l1"));

    // The screen has no progress of its own; the Ui wants a bar all the same.
    auto* progress = new QProgressBar(this);
    progress->hide();
    // The Ui must exist before the model, which is given a reference to it.
    ui_ = context.makeUi(*this, *progress);
    model_ = std::make_unique<UrunFormu>(*ui_, context.folder);
    // duzenlenebilir is handed over as the editable-column test and the lambda as the writer. The
    // writer returns hucreYaz's result, which is false for the Sira column and for rows past the
    // end.
    rows_ = std::make_unique<EditableListTableModel>(
        model_->l1(), &UrunFormu::duzenlenebilir, [this](std::size_t row, std::size_t column, const std::string& text) {
            return model_->hucreYaz(row, column, text);
        });
    grid_->setModel(rows_.get());
    grid_->setDownAtLastRow([this](int row) { model_->asagiOk(static_cast<std::size_t>(row)); });

    auto* save = button("chameleonButton7", UrunFormu::kSaveButton, this);
    auto* close = button("chameleonButton8", UrunFormu::kCloseButton, this);
    connect(save, &QPushButton::clicked, this, &UrunFormuWindow::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    model_->ekranYukle();
    QHeaderView& header = *grid_->horizontalHeader();
    header.setSectionResizeMode(UrunFormu::Sira, QHeaderView::ResizeToContents);
    header.resizeSection(UrunFormu::Kod, 120);
    header.resizeSection(UrunFormu::Ack, 260);
    header.resizeSection(UrunFormu::Fiyat, 110);
    header.setStretchLastSection(true);
    goToFirstRow();
    resize(760, 480);
}

UrunFormuWindow::~UrunFormuWindow() = default;

void UrunFormuWindow::goToFirstRow() {
    // The cursor goes to the Kod cell of row 0, the first typeable cell. With no rows, as after a
    // failed read, it is left where it is.
    if (rows_->rowCount() > 0) grid_->setCurrentIndex(rows_->index(0, UrunFormu::Kod));
}

void UrunFormuWindow::save() {
    // The cell being edited is committed first, so its text is in l1 before kaydet reads it.
    grid_->commitEdit();
    goToFirstRow();
    // Only a successful save closes the dialog. On failure it stays open with the grid untouched,
    // so the user can try again.
    if (model_->kaydet()) accept();
}

}  // namespace kavrel
