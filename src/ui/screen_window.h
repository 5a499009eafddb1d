#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "common/ui_port.h"
#include "ui/list_table_model.h"
#include "ui/screen_context.h"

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
// count. It also names the window, makes the screen's Ui from the context's
// factory and lets Esc close the screen.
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
    // A part right under the list frame, sharing the height with it by stretch.
    void addBelow(QWidget* part, int stretch);

    QGroupBox& listFrame() const { return *listFrame_; }
    Ui& ui() const { return *ui_; }

    // Shows rows in the list view; every change of their number refreshes the window.
    void showList(ListTableModel& rows);
    void showRowCount(const std::string& text);

    // Puts the model's state on the widgets; run after every model operation.
    virtual void showModelState() = 0;

private:
    QVBoxLayout* layout_ = nullptr;
    QGroupBox* listFrame_ = nullptr;
    CheckableListView* listView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* rowCount_ = nullptr;
    std::unique_ptr<Ui> ui_;
};

// A screen window over one screen model, which has a list l1(), a
// rowCountText() and the screen-load operation ekranYukle(). A window
// builds its parts, then calls setModel and load, in this order.
template <class Model>
class ScreenWindow : public ScreenFrame {
public:
    Model& model() { return *model_; }

protected:
    using ScreenFrame::ScreenFrame;

    // Takes the model and shows its list l1; with onCheck the rows have check
    // boxes whose clicks go to it.
    void setModel(std::unique_ptr<Model> model, ListTableModel::CheckHandler onCheck = {}) {
        model_ = std::move(model);
        rows_ = std::make_unique<ListTableModel>(model_->l1(), std::move(onCheck));
        showList(*rows_);
    }

    // The same for a model whose list l1 is read through another accessor.
    void setModel(std::unique_ptr<Model> model, const ListModel& (Model::*list)() const,
                  ListTableModel::CheckHandler onCheck) {
        model_ = std::move(model);
        rows_ = std::make_unique<ListTableModel>(((*model_).*list)(), std::move(onCheck));
        showList(*rows_);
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

private:
    std::unique_ptr<Model> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
