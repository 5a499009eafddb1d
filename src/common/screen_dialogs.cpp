#include "common/screen_dialogs.h"

#include "common/output_path.h"
#include "common/text_lines.h"

namespace kavrel {

std::optional<std::string> ScreenFileDialogs::remember(const std::optional<std::string>& path) {
    if (!path || path->empty()) return std::nullopt;
    lastName_ = fileNameOf(*path);
    return path;
}

std::optional<std::string> ScreenFileDialogs::chooseInput(const std::string& title, const std::string& filter) {
    return remember(ui_.openFile({title, filter, folder_.txtFolder(), lastName_}));
}

std::optional<std::string> ScreenFileDialogs::chooseXmlOutput(const std::string& title) {
    const auto path = remember(ui_.saveFile(
        {title, std::string(kXmlFilter), saveDialogFolder(locations_, folder_, locations_.xf), lastName_}));
    if (!path) return std::nullopt;
    return withXmlExtension(*path);
}

Status readLinesIntoList(Ui& ui, const std::string& path, ListModel& list,
                         const std::function<std::vector<std::string>(std::string_view line, std::size_t number)>& makeRow) {
    list.clear();
    std::string bytes;
    if (Status read = readTextAs1254(path, bytes); !read) return read;
    const auto lines = splitLines(bytes);
    ProgressRun progress(ui, static_cast<long long>(lines.size()));
    ListModel::Batch batch(list);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        progress.step(static_cast<long long>(n + 1));
        list.addRow(makeRow(lines[n], n + 1));
    }
    return Status::ok();
}

}  // namespace kavrel
