#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/cash_counter.h"
#include "common/clock.h"
#include "common/drop_down.h"
#include "common/file_locations.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/state_files.h"
#include "common/settings_changes.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"
#include "transfer/invoice/einvoice_directory.h"
#include "transfer/invoice/invoice_document.h"
#include "transfer/invoice/invoice_lines.h"
#include "transfer/invoice/read_problems.h"
#include "transfer/invoice/return_reader.h"

namespace kavrel {

class InvoiceBlocks;
struct LineContext;

// The invoice screen `fat`: reads a distributor invoice file (.bif) or a
// return report into the invoice list l1, lets the user narrow and tick
// invoices, and writes the ticked ones as a Logo invoice document with a
// cash-collection document beside it.
class FaturaEkrani {
public:
    static constexpr const char* kCaption = "Fatura Transferi";
    static constexpr const char* kListTitle = "FATURA";
    static constexpr const char* kStartInvoiceType = "10 (Satış Faturaları)";

    // The screen follows the program settings while it lives: a change of the
    // invoice definitions reloads its drop-downs (yukle), a new cash-register
    // code or new exemption texts replace its own.
    FaturaEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings,
                 EInvoiceDirectory& einvoices);
    ~FaturaEkrani();

    // Lists: the invoices, the lines of the clicked invoice, the working
    // lines of one invoice, the lines of every return document, the unit map
    // and the salesperson map.
    ListModel l1, l2, l3, iadekalemi, lbrm, persl;

    // Controls. Drop-downs and check boxes are changed through the event
    // operations below, which keep the screen's rules.
    DropDown fatbilgi;  // invoice type, editable
    DropDown c3;        // "Firma Seçimi:"
    DropDown c1;        // "Kdv Oranı:"
    DropDown c5;        // "Ödeme Plan Kodu:"
    DropDown c4;        // "Fatura Özel Kodu:"
    DropDown pers;      // salespeople
    std::string odmplnkod;  // the payment plan code beside c5
    std::string kdyaz = "0";  // "Gen.Kdv:"
    bool kdvuygula = false;   // "Kdv Uygulansın"
    bool ekvrg = false;       // "Ek Vergi Uygulansın"
    bool ekvergikdv = false;  // "Kdv Ek Vergiye Eklensin "
    bool Check1 = false;      // "Tarih Aralığı Belirle"
    bool Check2 = false;      // "Tümünü Seç"
    DateTime d1, d2;          // "İlk Tarih", "Son Tarih" (date part)
    std::string crara;        // "Cari Unvanı:"

    // Screen load: dates, invoice type, yukle, the exemption texts and the
    // cash-register code of the program settings.
    void ekranYukle();
    // Fills the drop-downs, kdyaz, lbrm and persl from the settings
    // databases, table by table; a table that cannot be read ends the load
    // and is reported, what was filled before it stays.
    bool yukle();
    // The exemption texts of the program settings.
    void kdvmuafiyetyukle();

    // Events of the controls.
    void c1Sec(const std::string& item);
    void c3Sec(const std::string& item);
    void c5Sec(const std::string& item);
    void persSec(const std::string& item);
    void fatbilgiSec(const std::string& text);
    void kdvuygulaTikla(bool ticked);
    void ekvrgTikla(bool ticked);
    void ekvergikdvTikla(bool ticked);
    void Check1Tikla(bool ticked);
    void Check2Tikla(bool ticked);
    void satirTikla(std::size_t row);  // a row of l1 clicked: its lines into l2

    // "Fatura Oku" and "İade Oku": choose a file and read it.
    bool faturaOku();
    bool iadeOku();

    // Readers. Each returns false when the file could not be read or some of
    // its lines were left out (the user has been told).
    bool dervanfaturabaslikoku();
    bool dervanfaturabaslikokuiadexml();
    bool dervandetaylioku(const std::string& fatno);
    void dervaniadedetayliokuxml(const std::string& fatno);
    bool liste3yukle(const std::string& fatno);
    bool liste3yukleiade(const std::string& fatno);

    // The selection pop-up menu.
    void fattumsec();
    void tumsecimkaldir();
    void eolan();
    void eolmayan();
    void tumgoster();
    void efatgoster();
    void efatolmgoster();

    // "Seçilen Faturaları Sil" and the Delete key.
    bool seciliFaturalariSil();
    // Enter in crara: highlights every row whose customer name contains the text.
    void ara();
    // Removes the rows dated outside d1 .. d2.
    void tarihbelirle();

    // "Logo Xml Kaydet": checks the screen, asks for the path and saves.
    bool logoXmlKaydet();
    // Writes the ticked invoices to yoll; for distributor invoices then stores
    // the cash-transaction counter and writes the cash collections, for
    // return documents stores the return counter.
    bool kaydet(const std::string& yoll);

    // Screen state.
    const std::string& secilidosya() const { return secilidosya_; }
    void setSecilidosya(std::string path) { secilidosya_ = std::move(path); }
    bool dosyasecildi() const { return dosyasecildi_; }
    int iademodu() const { return iademodu_; }
    bool faturadosyasiyuklemetamam() const { return faturadosyasiyuklemetamam_; }
    std::int64_t kasasayaci() const { return kasasayaci_; }
    std::int64_t iadesayaci() const { return iadesayaci_; }
    const std::string& kasaKodu() const { return kasaKodu_; }
    const std::string& kdvmuafiyetgenel() const { return kdvmuafiyetgenel_; }
    const std::string& kdvmuafiyetsatir() const { return kdvmuafiyetsatir_; }
    const std::string& kdvmuafiyetkodu() const { return kdvmuafiyetkodu_; }
    const VatRateRecord& kdvKaydi() const { return kdvKaydi_; }
    const CompanyRecord& firmaKaydi() const { return firmaKaydi_; }
    const std::string& bar1() const { return bar1_; }
    const std::string& rowCountText() const { return rowCountText_; }  // status bar, panel 2
    const std::vector<std::size_t>& highlightedRows() const { return highlighted_; }
    const DosyaKonumlari& dosyaKonumlari() const { return settings_.locations; }

    // How the desktop program opens the company drop-down after "Firma Seçiniz...!".
    void setCompanyListOpener(std::function<void()> opener) { openCompanyList_ = std::move(opener); }

private:
    TaxOptions taxOptions() const { return {ekvrg, kdvuygula, ekvergikdv}; }
    Units units() const;
    InvoiceDocumentSettings documentSettings() const;
    using LinesFill = Status (*)(const InvoiceBlocks&, const std::string& path, const std::string& number,
                                 const LineContext&, ListModel&);
    bool linesFromFile(const std::string& fatno, LinesFill fill, ListModel& list);
    void yenidenOku();  // the re-read of the screen's triggers, in the current mode
    void afterRead();
    void showError(const std::string& text);
    void follow(SettingsChange what);
    void showProblems(const std::string& heading, const std::vector<ReadProblem>& problems);
    bool readCounter(std::int64_t& counter);
    bool chooseFile(const char* title, const char* filter);
    void removeRowsWhere(const std::function<bool(std::size_t)>& remove);
    bool checkBeforeSave();
    bool choicesRead();
    bool writeCashDocument(const std::string& yoll);
    bool placeDocuments(StagedWrites& staged, const std::string& yoll);
    bool writeDocument(const std::string& yoll);

    Ui& ui_;
    const Clock& clock_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    EInvoiceDirectory& einvoices_;
    std::function<void()> openCompanyList_;

    std::string secilidosya_;
    bool dosyasecildi_ = false;
    int iademodu_ = 0;
    // Whether l1 holds return documents, set by the reader that filled it. A
    // cancelled "Fatura Oku" switches iademodu to 0 but leaves the documents
    // in the list; the save goes by what the list holds, so they are never
    // written as invoices nor make it store the cash-transaction counter.
    bool iadeListesi_ = false;
    bool faturadosyasiyuklemetamam_ = false;
    std::int64_t kasasayaci_ = 0;
    std::int64_t iadesayaci_ = 0;
    CashCounterGuard counterGuard_;
    CashCounterGuard returnGuard_{kReturnCounterFile, true, "İade fiş numarası"};
    std::string kasaKodu_;
    std::string kdvmuafiyetgenel_, kdvmuafiyetsatir_, kdvmuafiyetkodu_;
    VatRateRecord kdvKaydi_;
    CompanyRecord firmaKaydi_;
    // Why the chosen VAT rate's or company's record could not be read; a
    // save is refused until a choice is read, so no document is written
    // with empty accounts or an empty company.
    std::string kdvKaydiHatasi_, firmaKaydiHatasi_;
    std::string bar1_ = kListTitle;
    std::string rowCountText_;
    std::vector<std::size_t> highlighted_;
    std::string lastDialogTitle_;  // the save dialog shows the title a reading button set last
    std::string lastDialogName_;
    SettingsChanges::Subscription followed_;  // last: ends before the members it uses
};

}  // namespace kavrel
