// The frame every screen window shares, over a small model of its own.

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

#include "gui/gui_support.h"
#include "ui/checkable_list_view.h"
#include "ui/screen_look.h"
#include "ui/screen_window.h"

using namespace kavrel;

namespace {

// The least a screen model offers a window.
class DemoModel {
public:
    // The model keeps a reference to the Ui the window built, and its messages go through it.
    explicit DemoModel(Ui& ui) : ui_(ui) {}

    const ListModel& l1() const { return l1_; }
    const std::string& rowCountText() const { return rowCountText_; }
    // Counts the loads; the window must call it exactly once while it is built.
    void ekranYukle() { ++loads; }

    // Adds one fixed row, keeps the row count as text for the status bar, and reports through the
    // Ui; it always succeeds.
    bool ekle() {
        l1_.addRow({"kod", "ad"});
        rowCountText_ = std::to_string(l1_.rowCount());
        ui_.message("eklendi", kTitleDone, MessageIcon::Information);
        return true;
    }
    // Keeps every ticked row index in call order, so a test can see which rows reached the model.
    void satirIsaretle(std::size_t row, bool checked) {
        l1_.setChecked(row, checked);
        ticks.push_back(row);
    }

    int loads = 0;
    std::vector<std::size_t> ticks;

private:
    Ui& ui_;
    // Two columns, so the list view shows a column count of 2.
    ListModel l1_{{"KOD", "AD"}};
    std::string rowCountText_;
};

class DemoWindow : public ScreenWindow<DemoModel> {
public:
    // The name, title, list frame title and status label text given here become the window's
    // object name, title, group box title and first status panel.
    DemoWindow(const ScreenContext& context, int* shownStates)
        : ScreenWindow(context, {"demo", "Deneme Ekranı", "Deneme Listesi", "Kayıt Sayısı:"}, nullptr),
          shownStates_(shownStates) {
        // The button is connected to runAndShow, so the model runs ekle and the window then shows
        // the state it left.
        ScreenStrip& strip = addStrip("DENEME");
        auto* add = strip.addButton("ekle", "Ekle");
        connect(add, &QPushButton::clicked, this, [this] { runAndShow(&DemoModel::ekle); });
        // A widget added above lands between the strip and the list frame.
        addAbove(new QCheckBox(QStringLiteral("ara parça"), this));
        // The callback routes a clicked check box to the model together with the row and its new
        // state.
        setModel(std::make_unique<DemoModel>(ui()),
                 [this](std::size_t row, bool checked) { model().satirIsaretle(row, checked); });
        load();
    }

private:
    // The base refresh runs first; the shared counter shows how often a window showed its model's
    // state.
    void showModelState() override {
        ScreenWindow::showModelState();
        ++*shownStates_;
    }

    int* shownStates_;
};

}  // namespace

class ScreenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void buildsTheFrameAndLoadsTheModelOnce() {
        test::ScreenTestBed bed;
        QWidget* uiScreen = nullptr;
        QProgressBar* uiProgress = nullptr;
        ScreenContext context = bed.context();
        // The wrapper records the screen and progress bar the window hands to makeUi, then builds
        // the usual fake Ui over them.
        context.makeUi = [&](QWidget& screen, QProgressBar& progress) {
            uiScreen = &screen;
            uiProgress = &progress;
            return test::forwardingTo(bed.ui)(screen, progress);
        };
        int shown = 0;
        DemoWindow w(context, &shown);

        QCOMPARE(w.objectName(), QStringLiteral("demo"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Deneme Ekranı"));
        QCOMPARE(w.model().loads, 1);
        QCOMPARE(shown, 1);
        // The window hands itself over as the screen, and its bar named "progress" as the progress
        // bar.
        QCOMPARE(uiScreen, static_cast<QWidget*>(&w));
        QCOMPARE(uiProgress, w.findChild<QProgressBar*>(QStringLiteral("progress")));

        // Top to bottom, inside the scroll area: the strip, the window's own
        // part, the list frame, the progress bar, the status bar.
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("screenScroll"));
        QVERIFY(scroll != nullptr && scroll->widgetResizable());
        auto* layout = qobject_cast<QVBoxLayout*>(scroll->widget()->layout());
        QVERIFY(layout != nullptr);
        // Strip, added check box, list frame, progress bar and status bar, in that order.
        QCOMPARE(layout->count(), 5);
        QVERIFY(qobject_cast<ScreenStrip*>(layout->itemAt(0)->widget()) != nullptr);
        QVERIFY(qobject_cast<QCheckBox*>(layout->itemAt(1)->widget()) != nullptr);
        auto* frame = qobject_cast<QGroupBox*>(layout->itemAt(2)->widget());
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->title(), QStringLiteral("Deneme Listesi"));
        QCOMPARE(layout->itemAt(3)->widget(), uiProgress);
        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        QCOMPARE(panels, QStringList({"Kayıt Sayısı:", ""}));
        // DemoWindow adds only "ekle", so chameleonButton4 belongs to the frame itself.
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("chameleonButton4")) != nullptr);
        QCOMPARE(w.findChild<CheckableListView*>(QStringLiteral("l1"))->model()->columnCount(), 2);
    }

    void runsAnOperationThenShowsTheStateItLeft() {
        test::ScreenTestBed bed;
        int shown = 0;
        DemoWindow w(bed.context(), &shown);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("ekle")), Qt::LeftButton);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("rowCount"))->text(), QStringLiteral("1"));
        // One refresh comes from the load and at least one more after ekle.
        QVERIFY(shown >= 2);
        QCOMPARE(bed.ui.lastMessage().text, std::string("eklendi"));  // the model talks through the factory's Ui
    }

    void aClickedCheckBoxGoesToTheModel() {
        test::ScreenTestBed bed;
        int shown = 0;
        DemoWindow w(bed.context(), &shown);
        w.model().ekle();
        QAbstractItemModel* rows = w.findChild<CheckableListView*>(QStringLiteral("l1"))->model();
        QVERIFY(rows->flags(rows->index(0, 0)) & Qt::ItemIsUserCheckable);
        // Setting the check state through the view's model ends in satirIsaretle, and the row then
        // reads back as checked.
        QVERIFY(rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(w.model().ticks, std::vector<std::size_t>{0});
        QCOMPARE(rows->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    void escapeClosesTheScreen() {
        test::ScreenTestBed bed;
        int shown = 0;
        DemoWindow w(bed.context(), &shown);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* list = w.findChild<CheckableListView*>(QStringLiteral("l1"));
        list->setFocus();
        // Esc in the list travels to the screen, which closes.
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!w.isVisible());
    }

    void escapeTakenByAnEditorDoesNotCloseTheScreen() {
        test::ScreenTestBed bed;
        int shown = 0;
        DemoWindow w(bed.context(), &shown);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An editor that uses Esc itself, as an item editor or a completer does.
        auto* editor = new QLineEdit(&w);
        struct KeepsEscape : QObject {
            // Swallows only Esc key presses and counts them; every other event passes on.
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                    return false;
                ++taken;
                return true;
            }
            int taken = 0;
        } keeps;
        editor->installEventFilter(&keeps);
        editor->show();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Escape);
        // The filter took the key, so the screen stayed open.
        QCOMPARE(keeps.taken, 1);
        QVERIFY(w.isVisible());
        editor->removeEventFilter(&keeps);
        // With the filter gone the same editor lets Esc through, and the screen closes.
        QTest::keyClick(editor, Qt::Key_Escape);  // a plain text box leaves Esc to the screen
        QTRY_VERIFY(!w.isVisible());
    }

    void aModelWithoutDosyaAcTakesNoDrops() {
        test::ScreenTestBed bed;
        int shown = 0;
        DemoWindow w(bed.context(), &shown);
        // DemoModel has no DosyaAc member, and the window built over it accepts no drops.
        QVERIFY(!w.acceptDrops());
    }
};

QTEST_MAIN(ScreenWindowTest)
#include "screen_window_test.moc"
