/*
 * Implements the stock command. It checks -o and the number of --special-code values, then loads
 * the stock screen and chooses the codes in its drop-downs. It then reads the input and either
 * prints the list or saves to -o.
 */
#include "cli/stock_command.h"

#include <ostream>

#include "cli/cli_ui.h"
#include "transfer/stock/stok_ekrani.h"

namespace kavrel {
namespace {

// Chooses the given codes in the drop-downs, in order; false after telling
// which code the stock special-code list does not hold.
bool chooseSpecialCodes(StokEkrani& screen, const std::vector<std::string>& codes, std::ostream& err) {
    // The i-th code goes to the i-th drop-down, so the first code is the special code and the rest
    // are auxiliary codes 2 to 5 in order.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (screen.ozelKodYaz(i, codes[i])) continue;
        err << StokEkrani::kSpecialCodeLabels[i] << ": \"" << codes[i]
            << "\" stok özel kodları arasında bulunamadı (stokozkod.dbs)\n";
        return false;
    }
    return true;
}

int execute(const CommandRun& run) {
    const bool listOnly = run.args.has("--list");
    const auto output = run.args.option("-o");
    if (!listOnly && !output) return run.usage("-o ÇIKTI eksik");
    const auto codes = run.args.all("--special-code");
    // This limit keeps every index in chooseSpecialCodes within kSpecialCodeLabels.
    if (codes.size() > StokEkrani::kSpecialCodeLabels.size()) return run.usage("en çok beş --special-code verilebilir");

    CliUi ui(run.context.err);
    StokEkrani screen(ui, run.context.clock, run.context.folder, run.context.settings);
    screen.ekranYukle();
    // The codes are chosen before the input is read, so an unknown code fails the run without
    // reading it.
    if (!chooseSpecialCodes(screen, codes, run.context.err)) return kExitFailed;
    screen.setSelectedFile(run.input());
    if (!screen.stokdosyasikoku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1(), run.context.out);
        return kExitDone;
    }
    ui.answerSave(*output);
    return screen.logoXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace

const CommandSpec& stockCommand() {
    static const CommandSpec spec{
        "stock",
        "GİRDİ",
        "stok listesini ITEMS belgesine yazar; özel kod, sonra yardımcı kodlar 2-5 (en çok beş kod)",
        {{"-o", "ÇIKTI", "yazılacak belge", true},
         {"--special-code", "KOD", "en çok beş kez: özel kod, sonra yardımcı kodlar 2-5", false, true},
         {"--list", "", "yazmak yerine stok listesini yazdırır"}},
        execute,
    };
    return spec;
}

}  // namespace kavrel
