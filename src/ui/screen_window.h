#pragma once

#include <QWidget>
#include <concepts>
#include <memory>
#include <string>

#include "common/ui_port.h"
#include "ui/list_table_model.h"
#include "ui/screen_context.h"

class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace kavrel {

class CheckableListView;
class ScreenStrip;

// The frame every conversion screen's window shares, top to bottom: the
// parts a window adds (its strip of buttons first), the titled list frame
// with the list view l1, the progress bar and the status bar with the row
// count, all in a scroll area, so a screen made smaller than its parts need
// scrolls instead of cutting them off. It also names the window, makes the
// screen's Ui from the context's factory, lets Esc close the screen and
// passes a file dropped on it to openDroppedFile.
class ScreenFrame : public QWidget {
    Q_OBJECT

public:
    ~ScreenFrame() override;
    QSize sizeHint() const override { return {1000, 620}; }

protected:
    struct Texts {
        const char* objectName;   // the screen's own name ("cr"), which tests find it by
        const char* caption;      // the window title
        const char* listFrame;    // the title of the list frame
        const char* statusLabel;  // the first status panel
    };

    ScreenFrame(const ScreenContext& context, const Texts& texts, QWidget* parent);

    // The strip with the heading and the close button (named closeName),
    // added at the top; the window adds its buttons to it.
    ScreenStrip& addStrip(const char* heading, const char* closeName = "chameleonButton4");
    // A part under the ones added so far, above the list frame.
    void addAbove(QWidget* part);
    // A part right under the list frame; the two share the height in the
    // ratio listShare : partShare.
    void addBelow(QWidget* part, int listShare, int partShare);

    QGroupBox& listFrame() const { return *listFrame_; }
    Ui& ui() const { return *ui_; }

    // Shows rows in the list view; every change of their number refreshes the window.
    void showList(ListTableModel& rows);
    void showRowCount(const std::string& text);

    // Puts the model's state on the widgets; run after every model operation.
    virtual void showModelState() = 0;
    // A file dropped on the screen, once drops are accepted (setAcceptDrops).
    virtual void openDroppedFile(const std::string& path) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QVBoxLayout* layout_ = nullptr;
    QGroupBox* listFrame_ = nullptr;
    CheckableListView* listView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* rowCount_ = nullptr;
    std::unique_ptr<Ui> ui_;
};

// A screen model that reads a file given by its path (dosyaAc) as if it
// had been chosen in the screen's open dialog.
template <class Model>
concept OpensDroppedFiles = requires(Model& model, const std::string& path) {
    { model.dosyaAc(path) } -> std::convertible_to<bool>;
};

// A screen window over one screen model, which has a list l1(), a
// rowCountText() and the screen-load operation ekranYukle(). A window
// builds its parts, then calls setModel and load, in this order. A model
// with dosyaAc reads the files dropped on the screen.
template <class Model>
class ScreenWindow : public ScreenFrame {
public:
    Model& model() { return *model_; }

protected:
    using ScreenFrame::ScreenFrame;

    // Takes the model and shows its list l1; with onCheck the rows have check
    // boxes whose clicks go to it, each followed by the state it left (a
    // "select all" box follows the rows).
    void setModel(std::unique_ptr<Model> model, ListTableModel::CheckHandler onCheck = {}) {
        model_ = std::move(model);
        showModelList(model_->l1(), std::move(onCheck));
    }

    // The same for a model whose list l1 is read through another accessor.
    void setModel(std::unique_ptr<Model> model, const ListModel& (Model::*list)() const,
                  ListTableModel::CheckHandler onCheck) {
        model_ = std::move(model);
        showModelList(((*model_).*list)(), std::move(onCheck));
    }

    // Loads the screen once, as opening it does, and shows the result.
    void load() {
        model_->ekranYukle();
        showModelState();
    }

    // A button's operation, then the state it left.
    void runAndShow(bool (Model::*operation)()) {
        ((*model_).*operation)();
        showModelState();
    }

    void showModelState() override { showRowCount(model_->rowCountText()); }

    void openDroppedFile(const std::string& path) override {
        if constexpr (OpensDroppedFiles<Model>) {
            model_->dosyaAc(path);
            showModelState();
        }
    }

private:
    void showModelList(const ListModel& list, ListTableModel::CheckHandler onCheck) {
        ListTableModel::CheckHandler checkAndShow;
        if (onCheck)
            checkAndShow = [this, onCheck = std::move(onCheck)](std::size_t row, bool checked) {
                onCheck(row, checked);
                showModelState();
            };
        rows_ = std::make_unique<ListTableModel>(list, std::move(checkAndShow));
        showList(*rows_);
        setAcceptDrops(OpensDroppedFiles<Model>);
    }

    std::unique_ptr<Model> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
