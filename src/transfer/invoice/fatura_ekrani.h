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

namespace test {
struct FaturaEkraniPeer;
}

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
    FaturaEkrani(const FaturaEkrani&) = delete;
    FaturaEkrani& operator=(const FaturaEkrani&) = delete;

    // Which reader the re-read triggers and a row click use. "Fatura Oku"
    // switches to the distributor file as soon as it is pressed, "İade Oku"
    // to the return report once the report has been read.
    enum class ReadMode {
        NoFileChosen,     // no reading button pressed yet
        DistributorFile,  // iademodu 0
        ReturnReport,     // iademodu 1
    };

    // What the last read left in l1. Kept apart from the read mode: a
    // cancelled "Fatura Oku" switches the mode but leaves return documents in
    // the list, and the save goes by what the list holds, so they are never
    // written as invoices nor make it store the cash-transaction counter.
    enum class ListContent {
        Nothing,            // no read yet, or the last one left no rows
        Invoices,           // rows of a distributor file
        ReturnDocuments,    // rows of a return report
        NoReturnDocuments,  // a return report was read that held no document
    };

    // The screen's lists and controls, read-only: they change only through
    // the event operations below, which keep the screen's rules.
    const ListModel& invoiceList() const { return l1; }
    const ListModel& lineDisplay() const { return l2; }                        // the lines of the clicked invoice
    const ListModel& workingLines() const { return l3; }                       // the lines of the invoice written last
    const std::vector<ReturnLine>& returnLines() const { return iadekalemi; }  // of every return document
    const ListModel& unitMap() const { return lbrm; }
    const ListModel& salespersonMap() const { return persl; }
    const DropDown& invoiceTypeBox() const { return fatbilgi; }
    const DropDown& companyBox() const { return c3; }
    const DropDown& vatRateBox() const { return c1; }
    const DropDown& paymentPlanBox() const { return c5; }
    const DropDown& specialCodeBox() const { return c4; }
    const DropDown& salespersonBox() const { return pers; }
    const std::string& paymentPlanCode() const { return odmplnkod; }
    const std::string& generalVat() const { return kdyaz; }
    bool vatApplied() const { return kdvuygula; }
    bool additionalTaxApplied() const { return ekvrg; }
    bool vatIntoAdditionalTax() const { return ekvergikdv; }
    bool dateRangeOn() const { return Check1; }
    bool allTicked() const { return Check2; }
    const DateTime& firstDay() const { return d1; }
    const DateTime& lastDay() const { return d2; }
    const std::string& searchText() const { return crara; }

    // ekranYukle: the screen load; today's dates, the invoice type, yukle, the
    // exemption texts and the cash-register code of the program settings.
    void ekranYukle();
    // yukle: fills the drop-downs, kdyaz, lbrm and persl from the settings
    // databases, table by table; a table that cannot be read ends the load
    // and is reported, what was filled before it stays.
    bool yukle();
    // kdvmuafiyetyukle: takes the three VAT-exemption texts of the program settings.
    void kdvmuafiyetyukle();

    // Events of the controls; the ones that are not the screen's own are
    // named in its style.
    // c1Sec: a VAT rate chosen in "Kdv Oranı:"; loads its ledger accounts.
    void c1Sec(const std::string& item);
    // c3Sec: a company chosen in "Firma Seçimi:"; loads its record.
    void c3Sec(const std::string& item);
    // c5Sec: a payment plan chosen; its code goes beside the drop-down.
    void c5Sec(const std::string& item);
    // c4Sec: an invoice special code chosen.
    void c4Sec(const std::string& item);
    // persSec: a salesperson chosen; reads the chosen file again.
    void persSec(const std::string& item);
    // fatbilgiSec: the invoice type chosen or typed; reads the chosen file again.
    void fatbilgiSec(const std::string& text);
    // kdyazYaz: "Gen.Kdv:" typed.
    void kdyazYaz(const std::string& text);
    // kdvuygulaTikla: "Kdv Uygulansın" clicked.
    void kdvuygulaTikla(bool ticked);
    // ekvrgTikla: "Ek Vergi Uygulansın" clicked.
    void ekvrgTikla(bool ticked);
    // ekvergikdvTikla: "Kdv Ek Vergiye Eklensin " clicked; ticked, it ticks the other two.
    void ekvergikdvTikla(bool ticked);
    // Check1Tikla: "Tarih Aralığı Belirle" clicked; narrows by date or reads everything again.
    void Check1Tikla(bool ticked);
    // Check2Tikla: "Tümünü Seç" clicked; ticks or unticks every row.
    void Check2Tikla(bool ticked);
    // d1Sec, d2Sec: "İlk Tarih" and "Son Tarih" chosen (the date part counts).
    void d1Sec(const DateTime& day);
    void d2Sec(const DateTime& day);
    // craraYaz: "Cari Unvanı:" typed.
    void craraYaz(const std::string& text);
    // satirTikla: a row of l1 clicked; its lines go into l2.
    void satirTikla(std::size_t row);
    // satirIsaretle: the check box of a row of l1 clicked.
    void satirIsaretle(std::size_t row, bool ticked);

    // faturaOku: "Fatura Oku"; chooses a distributor file and reads it.
    bool faturaOku();
    // iadeOku: "İade Oku"; chooses a return report and reads it.
    bool iadeOku();

    // Readers. Each returns false when the file could not be read or some of
    // its lines were left out (the user has been told).
    // dervanfaturabaslikoku: reads the invoice headers of a distributor file into l1.
    bool dervanfaturabaslikoku();
    // dervanfaturabaslikokuiadexml: reads the documents of a return report into l1 and their lines into iadekalemi.
    bool dervanfaturabaslikokuiadexml();
    // dervandetaylioku: shows the lines of one distributor invoice in l2.
    bool dervandetaylioku(const std::string& fatno);
    // dervaniadedetayliokuxml: shows the lines of one return document in l2.
    void dervaniadedetayliokuxml(const std::string& fatno);
    // liste3yukle: loads the working lines of one distributor invoice into l3.
    bool liste3yukle(const std::string& fatno);
    // liste3yukleiade: loads the working lines of one return document into l3.
    bool liste3yukleiade(const std::string& fatno);

    // The selection pop-up menu.
    // fattumsec: ticks every row.
    void fattumsec();
    // tumsecimkaldir: unticks every row.
    void tumsecimkaldir();
    // eolan: ticks exactly the e-invoice rows.
    void eolan();
    // eolmayan: ticks exactly the rows that are not e-invoices.
    void eolmayan();
    // tumgoster: reads the file again, bringing back every row.
    void tumgoster();
    // efatgoster: reads the file again and keeps the e-invoice rows.
    void efatgoster();
    // efatolmgoster: reads the file again and keeps the rows that are not e-invoices.
    void efatolmgoster();

    // seciliFaturalariSil: "Seçilen Faturaları Sil" and the Delete key; removes the ticked rows once confirmed.
    bool seciliFaturalariSil();
    // ara: Enter in crara; highlights every row whose customer name contains the text.
    void ara();
    // tarihbelirle: removes the rows dated outside d1 .. d2, and rows whose date is no day of the calendar.
    void tarihbelirle();

    // logoXmlKaydet: "Logo Xml Kaydet"; checks the screen, asks for the path and saves.
    bool logoXmlKaydet();
    // kaydet: writes the ticked invoices to yoll; for distributor invoices then stores
    // the cash-transaction counter and writes the cash collections, for
    // return documents stores the return counter.
    bool kaydet(const std::string& yoll);

    // Screen state.
    const std::string& secilidosya() const { return secilidosya_; }
    void setSecilidosya(std::string path) { secilidosya_ = std::move(path); }
    ReadMode readMode() const { return mode_; }
    ListContent listContent() const { return content_; }
    bool dosyasecildi() const { return mode_ != ReadMode::NoFileChosen; }
    int iademodu() const { return mode_ == ReadMode::ReturnReport ? 1 : 0; }
    // Whether the last read left at least one row in l1.
    bool faturadosyasiyuklemetamam() const {
        return content_ == ListContent::Invoices || content_ == ListContent::ReturnDocuments;
    }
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

    // Told after the drop-downs were filled again because the invoice
    // definitions changed, so a window can show their new items.
    void setDefinitionsListener(std::function<void()> listener) { definitionsChanged_ = std::move(listener); }

    // How the desktop program opens the company drop-down after "Firma Seçiniz...!".
    void setCompanyListOpener(std::function<void()> opener) { openCompanyList_ = std::move(opener); }

private:
    // Tests set up list states that no input file produces.
    friend struct test::FaturaEkraniPeer;

    TaxOptions taxOptions() const { return {ekvrg, kdvuygula, ekvergikdv}; }
    Units units() const;
    InvoiceDocumentSettings documentSettings() const;
    using LinesFill = std::function<Status(const InvoiceBlocks&, const LineContext&)>;
    bool linesFromFile(const std::string& fatno, ListModel& list, const LinesFill& fill);
    void yenidenOku();  // the re-read of the screen's triggers, in the current mode
    void afterRead(bool returnDocuments);
    bool listHoldsReturns() const {
        return content_ == ListContent::ReturnDocuments || content_ == ListContent::NoReturnDocuments;
    }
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

    // The lists and controls keep the screen's own names.
    ListModel l1, l2, l3;
    std::vector<ReturnLine> iadekalemi;  // a hidden list of the screen, kept as the reader gives it
    ListModel lbrm, persl;
    DropDown fatbilgi;        // invoice type, editable
    DropDown c3;              // "Firma Seçimi:"
    DropDown c1;              // "Kdv Oranı:"
    DropDown c5;              // "Ödeme Plan Kodu:"
    DropDown c4;              // "Fatura Özel Kodu:"
    DropDown pers;            // salespeople
    std::string odmplnkod;    // the payment plan code beside c5
    std::string kdyaz = "0";  // "Gen.Kdv:"
    bool kdvuygula = false;   // "Kdv Uygulansın"
    bool ekvrg = false;       // "Ek Vergi Uygulansın"
    bool ekvergikdv = false;  // "Kdv Ek Vergiye Eklensin "
    bool Check1 = false;      // "Tarih Aralığı Belirle"
    bool Check2 = false;      // "Tümünü Seç"
    DateTime d1, d2;          // "İlk Tarih", "Son Tarih" (date part)
    std::string crara;        // "Cari Unvanı:"

    Ui& ui_;
    const Clock& clock_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    EInvoiceDirectory& einvoices_;
    std::function<void()> openCompanyList_;
    std::function<void()> definitionsChanged_;

    std::string secilidosya_;
    ReadMode mode_ = ReadMode::NoFileChosen;
    ListContent content_ = ListContent::Nothing;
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
