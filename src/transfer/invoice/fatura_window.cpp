/*
 * Builds the Qt window for the invoice screen around FaturaEkrani: a strip of buttons, a grid of
 * choice boxes, the invoice list with tick and date controls, and the list of one invoice's lines.
 * Widget events run through act, which calls one model event and then showModelState, so all
 * widgets are redrawn from the model after each change. The show helpers block signals or compare
 * values before setting them, so a redraw does not fire the handlers that would call the model
 * again. The constructor's order matters: setModel runs before the line display, the connections
 * and the listeners are set up, because all of those reach model().
 */
#include "transfer/invoice/fatura_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "transfer/invoice/invoice_columns.h"
#include "ui/checkable_list_view.h"
#include "ui/screen_look.h"

namespace kavrel {

namespace {

constexpr const char* kListFrame = "Fatura Listesi";
constexpr const char* kLinesFrame = "Fatura Kalemleri";
constexpr const char* kStatusLabel = "Fatura Sayısı:";

// QString's fromStdString and toStdString treat the std::string side as UTF-8.
QString text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QString& s) { return s.toStdString(); }

// width is the minimum number of characters the box sizes itself to. It defaults to 10.
QComboBox* makeBox(const char* name, QWidget* parent, int width = 10) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(width);
    return box;
}

QCheckBox* makeCheck(const char* name, const char* caption, QWidget* parent) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromUtf8(name));
    return check;
}

// A caption with the control it names, in a row of controls.
void addLabelled(QHBoxLayout& row, const char* caption, QWidget* control) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setBuddy(control);
    row.addWidget(label);
    row.addWidget(control);
}

QDateEdit* makeDay(const char* name, QWidget* parent) {
    auto* day = new QDateEdit(parent);
    day->setObjectName(QString::fromUtf8(name));
    day->setCalendarPopup(true);
    // Shows days as day.month.year, the same dotted form the model's dates use as text.
    day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return day;
}

// Only year, month and day cross between DateTime and QDate, in both directions.
QDate toQDate(const DateTime& day) { return {day.year, day.month, day.day}; }
DateTime fromQDate(const QDate& day) { return {day.year(), day.month(), day.day()}; }

// Puts a drop-down's items and text on its box. The items are only put
// again when they changed, so showing the state after every operation
// leaves an open box alone.
void showDropDown(QComboBox& box, const DropDown& dropDown) {
    // Signals stay blocked while the box is refilled and reselected, so these programmatic changes
    // reach no handler.
    const QSignalBlocker quiet(&box);
    // Items are compared in order. For example, a box holding "A","B" matches items ["A","B"] but
    // not ["B","A"], and a different count fails before any text is compared.
    bool same = box.count() == int(dropDown.items.size());
    for (int i = 0; same && i < box.count(); ++i) same = text(box.itemText(i)) == dropDown.items[std::size_t(i)];
    if (!same) {
        box.clear();
        for (const std::string& item : dropDown.items) box.addItem(text(item));
    }
    // An editable box gets its text only when the text differs, so typing is not disturbed. A
    // fixed box selects the exact match, and findText's -1 for text that is not an item leaves
    // nothing selected.
    if (box.isEditable()) {
        if (text(box.currentText()) != dropDown.text) box.setEditText(text(dropDown.text));
    } else {
        box.setCurrentIndex(box.findText(text(dropDown.text), Qt::MatchExactly));
    }
}

void showCheck(QCheckBox& check, bool ticked) {
    const QSignalBlocker quiet(&check);
    check.setChecked(ticked);
}

void showLine(QLineEdit& edit, const std::string& value) {
    // No blocker is needed here, because textEdited fires only for user edits and not for setText.
    // The comparison keeps the cursor in place while the user types.
    if (text(edit.text()) != value) edit.setText(text(value));
}

void showDay(QDateEdit& edit, const DateTime& day) {
    // Without the blocker, every redraw would emit dateChanged and call d1Sec or d2Sec again.
    const QSignalBlocker quiet(&edit);
    edit.setDate(toQDate(day));
}

}  // namespace

FaturaWindow::FaturaWindow(const ScreenContext& context, QWidget* parent)
    : ScreenWindow(context, {"fat", FaturaEkrani::kCaption, kListFrame, kStatusLabel}, parent),
      logo_(context.logo ? context.logo : std::make_shared<LogoBaglantisi>()) {
    addButtons();
    addAbove(makeChoices());
    addListControls();
    // Ticks in l1 go straight to satirIsaretle and not through act, so a tick alone does not
    // redraw the model state.
    setModel(std::make_unique<FaturaEkrani>(ui(), context.clock, context.folder, context.settings, *logo_),
             &FaturaEkrani::invoiceList, [this](std::size_t row, bool ticked) { model().satirIsaretle(row, ticked); });
    // The invoices get more of the height than the lines of one of them.
    addBelow(makeLineDisplay(), 3, 2);
    connectChoices();
    connectList();
    // Gives the model a way to pop up the company box c3_.
    model().setCompanyListOpener([this] { c3_->showPopup(); });
    // A definition screen that stored a change makes the model fill its
    // drop-downs again; the boxes follow.
    model().setDefinitionsListener([this] { showChoices(); });
    load();
    connectLogo(context.folder);
    // The SQL Server screen renews the program's connection when it saves;
    // the state label follows.
    sqlFollowed_ = context.settings.changes.subscribe([this](SettingsChange what) {
        if (what == SettingsChange::SqlConnection) showSqlState();
    });
}

FaturaWindow::~FaturaWindow() = default;

// Every handler in this file that changes the model goes through here, except l1 ticks, the
// buttons and the Delete key, which call satirIsaretle or runAndShow directly.
template <class Event>
void FaturaWindow::act(Event event) {
    event(model());
    showModelState();
}

void FaturaWindow::addButtons() {
    ScreenStrip& strip = addStrip(FaturaEkrani::kListTitle);
    // The strip's heading label is renamed bar1. showModelState later sets its text from m.bar1().
    bar1_ = strip.findChild<QLabel*>(QStringLiteral("heading"));
    bar1_->setObjectName(QStringLiteral("bar1"));
    auto* read = strip.addButton("chameleonButton5", "Fatura Oku");
    auto* readReturns = strip.addButton("lvButtons_H1", "İade Oku");
    auto* save = strip.addButton("chameleonButton1", "Logo Xml Kaydet");
    auto* remove = strip.addButton("chameleonButton6", "Seçilen Faturaları Sil");
    selectionButton_ = strip.addButton("lvButtons_H2", "Fatura Liste Seçim");
    connect(read, &QPushButton::clicked, this, [this] { runAndShow(&FaturaEkrani::faturaOku); });
    connect(readReturns, &QPushButton::clicked, this, [this] { runAndShow(&FaturaEkrani::iadeOku); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&FaturaEkrani::logoXmlKaydet); });
    connect(remove, &QPushButton::clicked, this, [this] { runAndShow(&FaturaEkrani::seciliFaturalariSil); });
    connect(selectionButton_, &QPushButton::clicked, this, &FaturaWindow::openSelectionMenu);
}

// The choices the save reads, in a grid of three rows: the invoice type and
// salesperson with the connection state, the company, payment plan and
// special code, the VAT figures with the search box, the tax boxes.
QWidget* FaturaWindow::makeChoices() {
    auto* part = new QWidget(this);
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    // Puts the caption at column and the control at column+1, with the caption as the control's
    // buddy.
    const auto labelled = [grid](int row, int column, const char* caption, QWidget* control) {
        auto* label = new QLabel(QString::fromUtf8(caption));
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
    };
    fatbilgi_ = makeBox("fatbilgi", part, 17);
    // The box is editable but uses NoInsert, so typed text never becomes an item. editingFinished
    // passes it to the model instead.
    fatbilgi_->setEditable(true);
    fatbilgi_->setInsertPolicy(QComboBox::NoInsert);
    pers_ = makeBox("pers", part, 8);
    sqlState_ = new QLabel(part);
    sqlState_->setObjectName(QStringLiteral("Label9"));
    // autoFillBackground makes the window colour set in showSqlState visible behind the text.
    sqlState_->setAutoFillBackground(true);
    sqlState_->setMargin(3);
    grid->addWidget(fatbilgi_, 0, 0);
    grid->addWidget(pers_, 1, 0);
    grid->addWidget(sqlState_, 2, 0, Qt::AlignLeft);

    c3_ = makeBox("c3", part, 12);
    c5_ = makeBox("c5", part, 9);
    c4_ = makeBox("c4", part, 12);
    odmplnkod_ = new QLabel(part);
    odmplnkod_->setObjectName(QStringLiteral("odmplnkod"));
    odmplnkod_->setMinimumWidth(40);
    auto* plan = new QHBoxLayout;
    // The plan box takes the spare width of its cell, and odmplnkod_ shows the plan's code beside
    // it.
    plan->addWidget(c5_, 1);
    plan->addWidget(odmplnkod_);
    labelled(0, 1, "Firma Seçimi:", c3_);
    auto* planLabel = new QLabel(QStringLiteral("Ödeme Plan Kodu:"));
    planLabel->setBuddy(c5_);
    grid->addWidget(planLabel, 1, 1);
    grid->addLayout(plan, 1, 2);
    labelled(2, 1, "Fatura Özel Kodu:", c4_);

    c1_ = makeBox("c1", part, 5);
    kdyaz_ = new QLineEdit(part);
    kdyaz_->setObjectName(QStringLiteral("kdyaz"));
    crara_ = new QLineEdit(part);
    crara_->setObjectName(QStringLiteral("crara"));
    crara_->setMinimumWidth(130);
    labelled(0, 3, "Kdv Oranı:", c1_);
    labelled(1, 3, "Gen.Kdv:", kdyaz_);
    labelled(2, 3, "Cari Unvanı:", crara_);

    kdvuygula_ = makeCheck("kdvuygula", "Kdv Uygulansın", part);
    ekvrg_ = makeCheck("ekvrg", "Ek Vergi Uygulansın", part);
    ekvergikdv_ = makeCheck("ekvergikdv", "Kdv Ek Vergiye Eklensin ", part);
    grid->addWidget(kdvuygula_, 0, 5);
    grid->addWidget(ekvrg_, 1, 5);
    grid->addWidget(ekvergikdv_, 2, 5);
    // Column 6 is empty and takes all the spare width, keeping the choices packed to the left.
    grid->setColumnStretch(6, 1);
    return part;
}

// Under the invoice list: ticking every row and the date range.
void FaturaWindow::addListControls() {
    auto* part = new QWidget(&listFrame());
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);
    check2_ = makeCheck("Check2", "Tümünü Seç", part);
    check1_ = makeCheck("Check1", "Tarih Aralığı Belirle", part);
    d1_ = makeDay("d1", part);
    d2_ = makeDay("d2", part);
    row->addWidget(check2_);
    row->addSpacing(24);
    row->addWidget(check1_);
    addLabelled(*row, "İlk Tarih", d1_);
    addLabelled(*row, "Son Tarih", d2_);
    row->addStretch(1);
    // The row is appended after whatever the list frame's layout already holds.
    listFrame().layout()->addWidget(part);
}

QWidget* FaturaWindow::makeLineDisplay() {
    auto* frame = new QGroupBox(QString::fromUtf8(kLinesFrame), this);
    frame->setObjectName(QStringLiteral("linesFrame"));
    auto* layout = new QVBoxLayout(frame);
    auto* view = new CheckableListView(frame);
    view->setObjectName(QStringLiteral("l2"));
    layout->addWidget(view);
    // Built after setModel because it wraps model().lineDisplay(). The empty CheckHandler connects
    // ticks here to no model event.
    lines_ = std::make_unique<ListTableModel>(model().lineDisplay(), ListTableModel::CheckHandler{});
    view->showList(*lines_);
    return frame;
}

void FaturaWindow::connectChoices() {
    // textActivated is emitted only when the user picks an item, so showDropDown's refills never
    // reach these events.
    const auto chosen = [this](QComboBox* box, void (FaturaEkrani::*event)(const std::string&)) {
        connect(box, &QComboBox::textActivated, this,
                [this, event](const QString& item) { act([&](FaturaEkrani& m) { (m.*event)(text(item)); }); });
    };
    chosen(fatbilgi_, &FaturaEkrani::fatbilgiSec);
    chosen(c3_, &FaturaEkrani::c3Sec);
    chosen(c1_, &FaturaEkrani::c1Sec);
    chosen(c5_, &FaturaEkrani::c5Sec);
    chosen(c4_, &FaturaEkrani::c4Sec);
    chosen(pers_, &FaturaEkrani::persSec);
    // A typed invoice type counts once the typing ends, not at every key.
    connect(fatbilgi_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const std::string typed = text(fatbilgi_->currentText());
        // Compared with the model's text, so leaving the box unchanged raises no event.
        if (typed != model().invoiceTypeBox().text) act([&](FaturaEkrani& m) { m.fatbilgiSec(typed); });
    });
    // textEdited carries each user keystroke to the model. Redraws do not emit it.
    connect(kdyaz_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { act([&](FaturaEkrani& m) { m.kdyazYaz(text(typed)); }); });
    connect(crara_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { act([&](FaturaEkrani& m) { m.craraYaz(text(typed)); }); });
    // Enter in the search box runs the search, which then selects the rows that were found.
    connect(crara_, &QLineEdit::returnPressed, this, &FaturaWindow::search);
    const auto clicked = [this](QCheckBox* box, void (FaturaEkrani::*event)(bool)) {
        connect(box, &QCheckBox::clicked, this,
                [this, event](bool ticked) { act([&](FaturaEkrani& m) { (m.*event)(ticked); }); });
    };
    clicked(kdvuygula_, &FaturaEkrani::kdvuygulaTikla);
    clicked(ekvrg_, &FaturaEkrani::ekvrgTikla);
    clicked(ekvergikdv_, &FaturaEkrani::ekvergikdvTikla);
    // clicked comes only from the user, so showCheck's setChecked in a redraw does not loop back.
    clicked(check1_, &FaturaEkrani::Check1Tikla);
    clicked(check2_, &FaturaEkrani::Check2Tikla);
    // dateChanged would also fire on programmatic changes. showDay blocks it during redraws.
    connect(d1_, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { act([&](FaturaEkrani& m) { m.d1Sec(fromQDate(day)); }); });
    connect(d2_, &QDateEdit::dateChanged, this,
            [this](const QDate& day) { act([&](FaturaEkrani& m) { m.d2Sec(fromQDate(day)); }); });
}

void FaturaWindow::connectList() {
    l1_ = findChild<CheckableListView*>(QStringLiteral("l1"));
    connect(l1_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Clicks outside any row give an invalid index and are ignored.
        if (index.isValid()) act([&](FaturaEkrani& m) { m.satirTikla(std::size_t(index.row())); });
    });
    l1_->installEventFilter(this);
}

// The Delete key in the invoice list deletes as the button does.
bool FaturaWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the Delete key in l1 is taken and consumed. Every other event goes on to ScreenWindow.
    if (watched == l1_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        runAndShow(&FaturaEkrani::seciliFaturalariSil);
        return true;
    }
    return ScreenWindow::eventFilter(watched, event);
}

// The program's Logo connection, opened again from sqlbaglan.vyk as the screen loads.
void FaturaWindow::connectLogo(const ProgramFolder& folder) {
    // The state label is drawn straight afterwards, whether or not the connection opened.
    logo_->sqlyukle(folder, ui());
    showSqlState();
}

void FaturaWindow::openSelectionMenu() {
    // The menu is looked up by name on the top-level window. Without one, the button does nothing.
    auto* menu = window()->findChild<QMenu*>(QString::fromUtf8(kSelectionMenu));
    if (menu == nullptr) return;
    // Mapping the button's bottom-left corner to screen coordinates opens the menu just below the
    // button.
    menu->popup(selectionButton_->mapToGlobal(QPoint(0, selectionButton_->height())));
}

// Every row whose customer name holds the text is made the selected row in
// turn; the last one stays selected and is scrolled into view.
void FaturaWindow::search() {
    // For example, if ara highlights rows 2 and 7, row 7 becomes the current row after the redraw.
    act([](FaturaEkrani& m) { m.ara(); });
    const auto& found = model().highlightedRows();
    if (found.empty()) return;
    const QModelIndex row = l1_->model()->index(int(found.back()), 0);
    l1_->setCurrentIndex(row);
    l1_->scrollTo(row);
}

// The selection menu's entries each wrap one model list operation in act.
void FaturaWindow::fattumsec() {
    act([](FaturaEkrani& m) { m.fattumsec(); });
}
void FaturaWindow::tumsecimkaldir() {
    act([](FaturaEkrani& m) { m.tumsecimkaldir(); });
}
void FaturaWindow::eolan() {
    act([](FaturaEkrani& m) { m.eolan(); });
}
void FaturaWindow::eolmayan() {
    act([](FaturaEkrani& m) { m.eolmayan(); });
}
void FaturaWindow::tumgoster() {
    act([](FaturaEkrani& m) { m.tumgoster(); });
}
void FaturaWindow::efatgoster() {
    act([](FaturaEkrani& m) { m.efatgoster(); });
}
void FaturaWindow::efatolmgoster() {
    act([](FaturaEkrani& m) { m.efatolmgoster(); });
}

void FaturaWindow::showChoices() {
    // Called from showModelState and from the definitions listener, so the boxes follow either
    // source.
    const FaturaEkrani& m = model();
    showDropDown(*fatbilgi_, m.invoiceTypeBox());
    showDropDown(*c3_, m.companyBox());
    showDropDown(*c1_, m.vatRateBox());
    showDropDown(*c5_, m.paymentPlanBox());
    showDropDown(*c4_, m.specialCodeBox());
    showDropDown(*pers_, m.salespersonBox());
    odmplnkod_->setText(text(m.paymentPlanCode()));
    showLine(*kdyaz_, m.generalVat());
}

void FaturaWindow::showSqlState() {
    // The label is green when connected and red otherwise, painted as the label's window colour.
    const bool connected = logo_->connected();
    sqlState_->setText(text(logo_->durumYazisi()));
    QPalette colours = sqlState_->palette();
    colours.setColor(QPalette::Window, connected ? QColor(0, 255, 0) : QColor(255, 0, 0));
    sqlState_->setPalette(colours);
}

void FaturaWindow::showModelState() {
    // The base class redraws its own parts first, then this screen's label, choices, ticks, days
    // and search text.
    ScreenWindow::showModelState();
    const FaturaEkrani& m = model();
    bar1_->setText(text(m.bar1()));
    showChoices();
    showCheck(*kdvuygula_, m.vatApplied());
    showCheck(*ekvrg_, m.additionalTaxApplied());
    showCheck(*ekvergikdv_, m.vatIntoAdditionalTax());
    showCheck(*check1_, m.dateRangeOn());
    showCheck(*check2_, m.allTicked());
    showDay(*d1_, m.firstDay());
    showDay(*d2_, m.lastDay());
    // Set only when the text differs, so typing in the search box is not disturbed.
    showLine(*crara_, m.searchText());
}

}  // namespace kavrel
