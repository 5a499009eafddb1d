#pragma once

#include <memory>

#include "common/settings_changes.h"
#include "logodb/logo_baglantisi.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "ui/screen_window.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrel {

class CheckableListView;

// The window of the invoice screen `fat`. It shows FaturaEkrani's invoice
// list l1, the lines of the clicked invoice (l2) and the controls the save
// reads, passes every event to the model and shows the state it left.
//
// The selection pop-up `seminmenu` belongs to the main window, which calls
// the slots below by the entries' names; "Fatura Liste Seçim" opens it.
class FaturaWindow : public ScreenWindow<FaturaEkrani> {
    Q_OBJECT

public:
    static constexpr const char* kSelectionMenu = "seminmenu";

    explicit FaturaWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~FaturaWindow() override;

    const LogoBaglantisi& logoConnection() const { return *logo_; }

public slots:
    void fattumsec();
    void tumsecimkaldir();
    void eolan();
    void eolmayan();
    void tumgoster();
    void efatgoster();
    void efatolmgoster();

protected:
    void showModelState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButtons();
    QWidget* makeChoices();
    void addListControls();
    QWidget* makeLineDisplay();
    void connectChoices();
    void connectList();
    void connectLogo(const ProgramFolder& folder);
    void openSelectionMenu();
    void search();
    void showChoices();
    void showSqlState();
    template <class Event>
    void act(Event event);

    // Before the model, which asks it for the e-invoice flags.
    std::shared_ptr<LogoBaglantisi> logo_;   // the program's, shared by every screen
    std::unique_ptr<ListTableModel> lines_;  // l2's adapter; lets go of l2 before the model goes

    QLabel* bar1_ = nullptr;
    QPushButton* selectionButton_ = nullptr;
    CheckableListView* l1_ = nullptr;
    QComboBox *fatbilgi_ = nullptr, *c3_ = nullptr, *c1_ = nullptr, *c5_ = nullptr, *c4_ = nullptr, *pers_ = nullptr;
    QLabel* odmplnkod_ = nullptr;
    QLineEdit *kdyaz_ = nullptr, *crara_ = nullptr;
    QCheckBox *kdvuygula_ = nullptr, *ekvrg_ = nullptr, *ekvergikdv_ = nullptr, *check1_ = nullptr, *check2_ = nullptr;
    QDateEdit *d1_ = nullptr, *d2_ = nullptr;
    QLabel* sqlState_ = nullptr;
    SettingsChanges::Subscription sqlFollowed_;  // last: ends before the widgets it uses
};

}  // namespace kavrel
