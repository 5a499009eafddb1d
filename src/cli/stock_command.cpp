#include "cli/stock_command.h"

#include <ostream>

#include "cli/cli_ui.h"
#include "transfer/stock/stok_ekrani.h"

namespace kavrel {
namespace {

constexpr const char* kUsage =
    "kullanım: kavrel-cli stock GİRDİ -o ÇIKTI [--special-code KOD]... [--list]\n"
    "  --special-code en çok beş kez: özel kod, sonra yardımcı kodlar 2-5\n";

int usage(const CliContext& context, const std::string& error) {
    context.err << kUsage;
    if (!error.empty()) context.err << error << '\n';
    return kExitUsage;
}

// Chooses the given codes in the drop-downs, in order; false after telling
// which code the stock special-code list does not hold.
bool chooseSpecialCodes(StokEkrani& screen, const std::vector<std::string>& codes, std::ostream& err) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (screen.ozelKodlar[i].chooseCode(codes[i])) continue;
        err << StokEkrani::kSpecialCodeLabels[i] << ": \"" << codes[i]
            << "\" stok özel kodları arasında bulunamadı (stokozkod.dbs)\n";
        return false;
    }
    return true;
}

}  // namespace

int runStockCommand(const CliContext& context, const std::vector<std::string>& args) {
    std::string error;
    const auto parsed = parseCommandArgs(args, {"-o", "--special-code"}, {"--list"}, error);
    if (!parsed) return usage(context, error);
    if (parsed->positional.size() != 1) return usage(context, "");
    const bool listOnly = parsed->has("--list");
    const auto output = parsed->option("-o");
    if (!listOnly && !output) return usage(context, "-o ÇIKTI eksik");
    const auto codes = parsed->all("--special-code");
    if (codes.size() > StokEkrani::kSpecialCodeLabels.size())
        return usage(context, "en çok beş --special-code verilebilir");

    CliUi ui(context.err);
    StokEkrani screen(ui, context.clock, context.folder, context.settings);
    screen.yukle();
    if (!chooseSpecialCodes(screen, codes, context.err)) return kExitFailed;
    screen.setSelectedFile(parsed->positional.front());
    if (!screen.stokdosyasikoku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1, context.out);
        return kExitDone;
    }
    ui.answerSave(*output);
    return screen.logoXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace kavrel
