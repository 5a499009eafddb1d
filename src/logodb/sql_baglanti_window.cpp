/*
 * Builds the Qt dialog for the SqlBaglantiEkrani model and keeps the two in step. readFields
 * copies the widgets into the model before every button operation, and showModelState copies the
 * model back into every widget afterwards. Every button goes through run, which blocks re-entry,
 * disables the buttons and shows a wait cursor before the possibly slow operation. The model asks
 * to close by setting a flag, which run acts on only after the operation returns. Closing is
 * refused while an operation is busy.
 */
#include "logodb/sql_baglanti_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "logodb/logo_connection.h"
#include "ui/repainting_ui.h"
#include "ui/screen_look.h"

namespace kavrel {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(const char* text) { return QString::fromUtf8(text); }

QLineEdit* makeField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(qt(name));
    field->setMinimumWidth(220);
    return field;
}

QLabel* makeLabel(QWidget* parent, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(qt(caption), parent);
    // The label's object name is derived from its field, so "Text1" gives "Text1Label". The buddy
    // link lets the label's shortcut move focus to that field.
    label->setObjectName(buddy->objectName() + QStringLiteral("Label"));
    label->setBuddy(buddy);
    return label;
}

// Every case keeps the same padding, so the label keeps its size when its colour changes.
QString stateColour(SqlBaglantiEkrani::Renk renk) {
    switch (renk) {
        case SqlBaglantiEkrani::Renk::Yesil:
            return QStringLiteral("background-color: rgb(0, 255, 0); padding: 4px;");
        case SqlBaglantiEkrani::Renk::Kirmizi:
            return QStringLiteral("background-color: rgb(255, 0, 0); padding: 4px;");
        case SqlBaglantiEkrani::Renk::Yok:
            break;
    }
    return QStringLiteral("padding: 4px;");
}

}  // namespace

SqlBaglantiWindow::SqlBaglantiWindow(const ScreenContext& context, const ListModel* customers, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName(QStringLiteral("sqlbaglanti"));
    setWindowTitle(qt(SqlBaglantiEkrani::kCaption));
    // The progress bar is created before the Ui, which needs it. buildUpdateFrame later moves it
    // into fr1.
    p1_ = makeProgressBar(*this);
    p1_->setObjectName(QStringLiteral("p1"));
    // The repaint callback refreshes the widgets from the model only during an operation. Outside
    // run the widgets may hold edits not yet read into the model, and a refresh would overwrite
    // them.
    ui_ = std::make_unique<RepaintingUi>(context.makeUi(*this, *p1_), *this, [this] {
        if (busy_) showModelState();
    });
    // The close callback only sets a flag, so the dialog never closes while the model is still
    // inside the operation that asked for it.
    model_ = std::make_unique<SqlBaglantiEkrani>(
        *ui_, context.folder, connectLogoDatabase, customers, [this] { renewProgramConnection(); },
        [this] { closeAsked_ = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fr2_ = buildSettingsFrame());
    layout->addWidget(fr1_ = buildUpdateFrame());
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    closeButton_ = addButton(this, "chameleonButton8", SqlBaglantiEkrani::kCloseButton, [this] { model_->kapat(); });
    closeButton_->setAutoDefault(false);
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);

    // Filling the model from the saved settings and then showing it puts the saved values into the
    // widgets at start.
    model_->yukle();
    showModelState();
}

SqlBaglantiWindow::~SqlBaglantiWindow() = default;

QGroupBox* SqlBaglantiWindow::buildSettingsFrame() {
    auto* frame = new QGroupBox(qt(SqlBaglantiEkrani::kSettingsFrame), this);
    frame->setObjectName(QStringLiteral("fr2"));
    auto* grid = new QGridLayout(frame);
    text1_ = makeField(frame, "Text1");
    text2_ = makeField(frame, "Text2");
    text3_ = makeField(frame, "Text3");
    text4_ = makeField(frame, "Text4");
    // The password is masked with "*", a character for each one typed.
    text3_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    c1_ = new QComboBox(frame);
    c1_->setObjectName(QStringLiteral("c1"));
    // The combo box is editable so a firm can be typed, and NoInsert keeps typed text out of the
    // item list; readFields takes currentText either way.
    c1_->setEditable(true);
    c1_->setInsertPolicy(QComboBox::NoInsert);
    QWidget* fields[] = {text1_, text2_, text3_, text4_, c1_};
    const char* captions[] = {SqlBaglantiEkrani::kServerLabel, SqlBaglantiEkrani::kUserLabel,
                              SqlBaglantiEkrani::kPasswordLabel, SqlBaglantiEkrani::kDatabaseLabel,
                              SqlBaglantiEkrani::kFirmLabel};
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(makeLabel(frame, captions[row], fields[row]), row, 0);
        grid->addWidget(fields[row], row, 1);
    }
    auto* note = new QLabel(qt(SqlBaglantiEkrani::kInstanceNote), frame);
    note->setObjectName(QStringLiteral("instanceNote"));
    note->setWordWrap(true);
    note->setContentsMargins(0, 3, 0, 0);
    note->setMinimumWidth(250);
    note->setMaximumWidth(300);
    note->setStyleSheet(QStringLiteral("color: #555555;"));
    // The note spans rows 0 and 1 of the third column, which leaves row 2 of that column free for
    // the check box.
    grid->addWidget(note, 0, 2, 2, 1, Qt::AlignTop);

    check1_ = new QCheckBox(qt(SqlBaglantiEkrani::kShowPassword), frame);
    check1_->setObjectName(QStringLiteral("Check1"));
    // The fields are read before showModelState runs, so typing that has not been read into the
    // model yet is not overwritten when the password is shown or hidden.
    connect(check1_, &QCheckBox::toggled, this, [this](bool shown) {
        readFields();
        model_->Check1 = shown;
        showModelState();
    });
    grid->addWidget(check1_, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        addButton(frame, "chameleonButton1", SqlBaglantiEkrani::kTestButton, [this] { model_->sqlBaglantiTest(); }));
    buttons->addWidget(
        addButton(frame, "chameleonButton4", SqlBaglantiEkrani::kFirmButton, [this] { model_->firmaYukle(); }));
    buttons->addWidget(
        addButton(frame, "chameleonButton7", SqlBaglantiEkrani::kSaveButton, [this] { model_->kaydet(); }));
    grid->addLayout(buttons, 5, 0, 1, 3);

    label6_ = new QLabel(frame);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setAlignment(Qt::AlignCenter);
    label6_->setMinimumHeight(28);
    QFont bold = label6_->font();
    bold.setBold(true);
    label6_->setFont(bold);
    grid->addWidget(label6_, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

QGroupBox* SqlBaglantiWindow::buildUpdateFrame() {
    auto* frame = new QGroupBox(qt(SqlBaglantiEkrani::kUpdateFrame), this);
    frame->setObjectName(QStringLiteral("fr1"));
    auto* layout = new QVBoxLayout(frame);
    auto* buttons = new QHBoxLayout;
    updateButton_ = addButton(frame, "chameleonButton2", SqlBaglantiEkrani::kUpdateButton,
                              [this] { model_->guncellemeyiBaslat(); });
    buttons->addWidget(updateButton_);
    buttons->addWidget(
        addButton(frame, "chameleonButton3", SqlBaglantiEkrani::kSettingsButton, [this] { model_->sqlAyarlari(); }));
    layout->addLayout(buttons);
    p1_->setParent(frame);
    layout->addWidget(p1_);
    return frame;
}

QPushButton* SqlBaglantiWindow::addButton(QWidget* parent, const char* name, const char* caption,
                                          std::function<void()> operation) {
    auto* button = new QPushButton(qt(caption), parent);
    button->setObjectName(qt(name));
    button->setAutoDefault(false);
    button->setMinimumHeight(30);
    // The operation is moved into the slot, and every click goes through run rather than calling
    // the model directly.
    connect(button, &QPushButton::clicked, this, [this, operation = std::move(operation)] { run(operation); });
    return button;
}

void SqlBaglantiWindow::renewProgramConnection() {
    // Reconnects the program's shared connection from the saved settings, then tells settings
    // listeners that the SQL connection changed.
    context_.logo->sqlyukle(context_.folder, *ui_);
    context_.settings.changes.notify(SettingsChange::SqlConnection);
}

void SqlBaglantiWindow::run(const std::function<void()>& operation) {
    // A click that arrives while an operation is running is ignored.
    if (busy_) return;
    readFields();
    busy_ = true;
    // Connecting may wait for its time-out: the window shows that it is busy first.
    for (auto* button : findChildren<QPushButton*>()) button->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui_->letPaint();
    operation();
    QApplication::restoreOverrideCursor();
    // busy_ is cleared before the refresh, so the update button can take the model's enabled state
    // again.
    busy_ = false;
    for (auto* button : findChildren<QPushButton*>()) button->setEnabled(true);
    showModelState();
    // The flag is cleared before close(), after the widgets already show the final state.
    if (closeAsked_) {
        closeAsked_ = false;
        close();
    }
}

void SqlBaglantiWindow::readFields() {
    model_->Text1 = text1_->text().toStdString();
    model_->Text2 = text2_->text().toStdString();
    model_->Text3 = text3_->text().toStdString();
    model_->Text4 = text4_->text().toStdString();
    model_->c1.text = c1_->currentText().toStdString();
}

void SqlBaglantiWindow::showModelState() {
    text1_->setText(qt(model_->Text1));
    text2_->setText(qt(model_->Text2));
    text3_->setText(qt(model_->Text3));
    text4_->setText(qt(model_->Text4));
    text3_->setEchoMode(model_->Check1 ? QLineEdit::Normal : QLineEdit::Password);
    {
        // The blocker stops setChecked from emitting toggled, which would otherwise call
        // readFields and showModelState again from inside this refresh.
        const QSignalBlocker quiet(check1_);
        check1_->setChecked(model_->Check1);
    }
    // The combo box is rebuilt on every refresh. The current text is set after the items because
    // clear() also empties the edit text.
    c1_->clear();
    for (const auto& item : model_->c1.items) c1_->addItem(qt(item));
    c1_->setCurrentText(qt(model_->c1.text));
    label6_->setText(qt(model_->label6()));
    label6_->setStyleSheet(stateColour(model_->label6Renk()));
    // The update button stays disabled during an operation even when the model allows it.
    updateButton_->setEnabled(!busy_ && model_->guncellemeEtkin());
    fr1_->setVisible(model_->fr1Gorunur());
    fr2_->setVisible(model_->fr2Gorunur());
}

// Escape does nothing while an operation runs; closeEvent refuses the window's own close button in
// the same way.
void SqlBaglantiWindow::reject() {
    if (!busy_) QDialog::reject();
}

void SqlBaglantiWindow::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kavrel
