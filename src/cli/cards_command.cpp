#include "cli/cards_command.h"

#include <ostream>

#include "cli/cli_ui.h"
#include "transfer/cards/cari_ekrani.h"

namespace kavrel {

int runCardsCommand(const CliContext& context, const std::vector<std::string>& args) {
    std::string error;
    const auto parsed = parseCommandArgs(args, {"-o"}, {"--list"}, error);
    if (!parsed || parsed->positional.size() != 1) {
        context.err << "kullanım: kavrel-cli cards GİRDİ -o ÇIKTI [--list]\n";
        if (!error.empty()) context.err << error << '\n';
        return kExitUsage;
    }
    const bool listOnly = parsed->has("--list");
    const auto output = parsed->option("-o");
    if (!listOnly && !output) {
        context.err << "kullanım: kavrel-cli cards GİRDİ -o ÇIKTI [--list]\n-o ÇIKTI eksik\n";
        return kExitUsage;
    }

    CliUi ui(context.err);
    CariEkrani screen(ui, context.clock, context.folder, context.settings.locations);
    screen.setSelectedFile(parsed->positional.front());
    if (!screen.caridosyasikoku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1, context.out);
        return kExitDone;
    }
    ui.answerSave(*output);
    return screen.logoXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace kavrel
