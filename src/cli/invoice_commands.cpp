/*
 * Implements the invoices and returns commands, which drive the same invoice screen and differ
 * only in which reader they call. execute first rejects bad option combinations with usageError,
 * and it takes the folder's numbered-save lock only when the run will write. It then loads the
 * screen, sets its controls from the options and reads the input. After the read, --lines prints
 * one invoice's lines and --list prints the read list. Otherwise tick marks the wanted invoices
 * and the screen saves to the -o path. Controls are set before the read, and ticking comes after
 * it because it works on the read list.
 */
#include "cli/invoice_commands.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "cli/cli_ui.h"
#include "common/numbered_save.h"
#include "common/date_text.h"
#include "common/state_file.h"
#include "logodb/logo_baglantisi.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

enum class Source { DistributorFile, ReturnReport };

// A date option: a day of the calendar written in full, GG.AA.YYYY.
std::optional<DateTime> parseDate(const std::string& text) {
    // Only the full ten-character form passes, so a short form such as D.M.YYYY is refused here.
    if (text.size() != 10) return std::nullopt;
    return parseDottedDate(text);
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The appended comma flushes the last item, and empty items are dropped, so "12,,34," yields
    // two numbers.
    for (const char c : text + ",") {
        if (c != ',') {
            item += c;
        } else if (!item.empty()) {
            items.push_back(std::move(item));
            item.clear();
        }
    }
    return items;
}

// An item of the payment-plan drop-down, given whole or by its code.
bool isPaymentPlan(const std::string& item, const std::string& wanted) {
    // An item written as "text<>CODE" also matches when only the part after "<>" equals the wanted
    // value.
    const auto split = item.find("<>");
    return item == wanted || (split != std::string::npos && item.substr(split + 2) == wanted);
}

// Checks what can be checked before anything is read; the error names the option.
std::string usageError(const CommandArgs& a) {
    // --list and --lines print instead of writing, so they need neither -o nor --company.
    const bool writes = !a.has("--list") && !a.option("--lines");
    if (writes && !a.option("-o")) return "-o ÇIKTI eksik";
    if (writes && !a.option("--company")) return "--company FİRMA eksik";
    if (a.option("--from").has_value() != a.option("--to").has_value()) return "--from ve --to birlikte verilmeli";
    // Reached only when both dates are given, because the check above rejects one without the
    // other.
    if (a.option("--from") && (!parseDate(*a.option("--from")) || !parseDate(*a.option("--to"))))
        return "tarihler GG.AA.YYYY biçiminde olmalı";
    const std::string select = a.option("--select").value_or("all");
    if (select != "all" && select != "einvoice" && select != "non-einvoice")
        return "--select all, einvoice ya da non-einvoice olmalı";
    return {};
}

// A drop-down value given on the command line must be one of its items.
bool choose(const CliContext& context, const DropDown& box, const std::string& value, const char* what) {
    if (box.contains(value)) return true;
    context.err << what << " ayarlarda tanımlı değil: " << value << '\n';
    return false;
}

bool setControls(const CliContext& context, const CommandArgs& a, FaturaEkrani& screen) {
    // --type is passed to the screen without being checked against any list of items.
    if (const auto type = a.option("--type")) screen.fatbilgiSec(*type);
    if (const auto company = a.option("--company")) {
        if (!choose(context, screen.companyBox(), *company, "Firma")) return false;
        screen.c3Sec(*company);
    }
    if (const auto rate = a.option("--vat-rate")) {
        if (!choose(context, screen.vatRateBox(), *rate, "Kdv oranı")) return false;
        screen.c1Sec(*rate);
    }
    if (const auto plan = a.option("--payment-plan")) {
        const auto item = std::find_if(screen.paymentPlanBox().items.begin(), screen.paymentPlanBox().items.end(),
                                       [&](const std::string& i) { return isPaymentPlan(i, *plan); });
        // When no item matches, either whole or by its code, choose prints the error with the
        // value as given.
        if (item == screen.paymentPlanBox().items.end())
            return choose(context, screen.paymentPlanBox(), *plan, "Ödeme plan kodu");
        screen.c5Sec(*item);
    }
    if (const auto code = a.option("--special-code")) {
        if (!choose(context, screen.specialCodeBox(), *code, "Fatura özel kodu")) return false;
        screen.c4Sec(*code);
    }
    if (a.has("--additional-tax")) screen.ekvrgTikla(true);
    if (a.has("--vat")) screen.kdvuygulaTikla(true);
    if (a.has("--vat-into-additional-tax")) screen.ekvergikdvTikla(true);
    // usageError has already checked that both dates parse. Setting them then switches the date
    // filter on through Check1Tikla.
    if (a.option("--from")) {
        screen.d1Sec(*parseDate(*a.option("--from")));
        screen.d2Sec(*parseDate(*a.option("--to")));
        screen.Check1Tikla(true);
    }
    return true;
}

// Whether an invoice number is in the list; says so when it is not.
bool listed(const CliContext& context, const FaturaEkrani& screen, const std::string& number) {
    for (std::size_t row = 0; row < screen.invoiceList().rowCount(); ++row)
        if (screen.invoiceList().cell(row, invoice_column::kNumber) == number) return true;
    context.err << "Fatura listede yok: " << number << '\n';
    return false;
}

bool tick(const CliContext& context, const CommandArgs& a, FaturaEkrani& screen) {
    const std::string select = a.option("--select").value_or("all");
    // The --select choice marks rows first. --invoices only unmarks rows, so it narrows that
    // selection and never adds a row.
    if (select == "einvoice")
        screen.eolan();
    else if (select == "non-einvoice")
        screen.eolmayan();
    else
        screen.fattumsec();
    const auto numbers = a.option("--invoices");
    if (!numbers) return true;
    const auto wanted = splitList(*numbers);
    // Every wanted number is checked before any row is unmarked, so an unknown number fails the
    // run before this step changes anything.
    for (const auto& number : wanted)
        if (!listed(context, screen, number)) return false;
    for (std::size_t row = 0; row < screen.invoiceList().rowCount(); ++row)
        if (std::find(wanted.begin(), wanted.end(), screen.invoiceList().cell(row, invoice_column::kNumber)) ==
            wanted.end())
            screen.satirIsaretle(row, false);
    return true;
}

int execute(const CommandRun& run, Source source) {
    if (const std::string error = usageError(run.args); !error.empty()) return run.usage(error);
    const CliContext& context = run.context;
    const CommandArgs& a = run.args;

    CliUi ui(context.err);
    // A run that writes holds the folder's save lock from before its read,
    // so a second run waits and numbers on from where this one ends.
    SaveLock lock;
    // Read-only runs take no lock, so they do not wait for a writing run.
    if (!a.has("--list") && !a.option("--lines")) {
        if (Status s = beginNumberedSave(context.folder, lock, ui); !s) {
            context.err << s.message() << '\n';
            return kExitFailed;
        }
    }
    LogoBaglantisi logo;
    FaturaEkrani screen(ui, context.clock, context.folder, context.settings, logo);
    screen.ekranYukle();
    // Only a distributor file asks the Logo database (for the e-invoice flags).
    if (source == Source::DistributorFile) logo.sqlyukle(context.folder, ui);
    // A drop-down value that is not in the settings fails the run before the input is read.
    if (!setControls(context, a, screen)) return kExitFailed;

    ui.answerOpen(a.positional.front());
    const bool read = source == Source::DistributorFile ? screen.faturaOku() : screen.iadeOku();
    if (!read) return kExitFailed;
    // --lines is checked before --list, so when both are given the invoice's lines are printed.
    if (const auto number = a.option("--lines")) {
        if (!listed(context, screen, *number)) return kExitFailed;
        const bool loaded =
            source == Source::DistributorFile ? screen.liste3yukle(*number) : screen.liste3yukleiade(*number);
        if (!loaded) return kExitFailed;
        printList(screen.workingLines(), context.out);
        return kExitDone;
    }
    if (a.has("--list")) {
        printList(screen.invoiceList(), context.out);
        return kExitDone;
    }
    if (!tick(context, a, screen)) return kExitFailed;
    // -o is present here because usageError requires it for every run that writes.
    ui.answerSave(*a.option("-o"));
    return screen.logoXmlKaydet() ? kExitDone : kExitFailed;
}

// The controls of the invoice screen, the same for both commands.
std::vector<OptionSpec> invoiceOptions() {
    // The fourth field marks -o and --company as shownBare. Options with an empty value are flags.
    return {
        {"-o", "ÇIKTI", "yazılacak belge", true},
        {"--company", "FİRMA", "Firma Seçimi", true},
        {"--vat-rate", "ORAN", "Kdv Oranı"},
        {"--payment-plan", "KOD", "Ödeme Plan Kodu"},
        {"--type", "TÜR", "fatura türü (varsayılan \"10 (Satış Faturaları)\")"},
        {"--special-code", "KOD", "Fatura Özel Kodu"},
        {"--additional-tax", "", "Ek Vergi Uygulansın"},
        {"--vat", "", "Kdv Uygulansın"},
        {"--vat-into-additional-tax", "", "Kdv Ek Vergiye Eklensin (öteki ikisini de işaretler)"},
        {"--from", "GG.AA.YYYY", "tarih aralığının ilk günü (--to ile birlikte)"},
        {"--to", "GG.AA.YYYY", "tarih aralığının son günü"},
        {"--select", "all|einvoice|non-einvoice", "işaretlenecek faturalar (varsayılan all)"},
        {"--invoices", "N1,N2,...", "yalnız bu fatura numaralarını işaretler"},
        {"--list", "", "yazmak yerine okunan listeyi (l1) yazdırır"},
        {"--lines", "NUMARA", "yazmak yerine o faturanın kalemlerini (l3) yazdırır"},
    };
}

}  // namespace

const CommandSpec& invoicesCommand() {
    // The function-local static is built on the first call, and every later call returns that same
    // object.
    static const CommandSpec spec{
        "invoices",
        "DOSYA.bif",
        "dağıtıcı faturalarını fatura ve kasa nakit belgelerine yazar",
        invoiceOptions(),
        [](const CommandRun& r) { return execute(r, Source::DistributorFile); },
    };
    return spec;
}

const CommandSpec& returnsCommand() {
    static const CommandSpec spec{
        "returns",
        "RAPOR.xml",
        "iade raporunu iade faturası belgesine yazar",
        invoiceOptions(),
        [](const CommandRun& r) { return execute(r, Source::ReturnReport); },
    };
    return spec;
}

}  // namespace kavrel
