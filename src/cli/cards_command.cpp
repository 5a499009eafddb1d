/*
 * Runs the cards command of kavrel-cli on the same CariEkrani logic as the desktop screen, with a
 * CliUi answering its messages and dialogs: the input is read, then either the list is printed or
 * the document is written.
 */
#include "cli/cards_command.h"

#include <ostream>

#include "cli/cli_ui.h"
#include "transfer/cards/cari_ekrani.h"

namespace kavrel {
namespace {

int execute(const CommandRun& run) {
    const bool listOnly = run.args.has("--list");
    const auto output = run.args.option("-o");
    // Checked before anything is read; --list makes -o unnecessary.
    if (!listOnly && !output) return run.usage("-o ÇIKTI eksik");

    CliUi ui(run.context.err);
    CariEkrani screen(ui, run.context.clock, run.context.folder, run.context.settings.locations);
    screen.ekranYukle();
    screen.setSelectedFile(run.input());
    if (!screen.caridosyasikoku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1(), run.context.out);
        return kExitDone;
    }
    // Gives the -o path as the answer to the save dialog that logoXmlKaydet may open.
    ui.answerSave(*output);
    return screen.logoXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace

const CommandSpec& cardsCommand() {
    static const CommandSpec spec{
        "cards",
        "GİRDİ",
        "cari listesini AR_APS belgesine yazar",
        {{"-o", "ÇIKTI", "yazılacak belge", true}, {"--list", "", "yazmak yerine cari listesini yazdırır"}},
        execute,
    };
    return spec;
}

}  // namespace kavrel
