// How the cost of scrolling a screen's list grows with its length: pages of
// a 100 000-row list against pages of a 1 000-row list. A ratio near 1 means
// a page costs the same however long the list is.
//
//   QT_QPA_PLATFORM=offscreen build/bench/list_view_bench

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <cstdio>

#include "common/list_model.h"
#include "ui/checkable_list_view.h"
#include "ui/list_table_model.h"

namespace {

constexpr int kPages = 200;

void fillCustomers(kavrel::ListModel& list, int rows) {
    kavrel::ListModel::Batch batch(list);
    for (int i = 0; i < rows; ++i)
        list.addRow({std::to_string(12000000 + i), "MÜŞTERİ " + std::to_string(i) + " GIDA LTD. ŞTİ.", "Kayseri",
                     "Kayseri", "Melikgazi"});
}

// Milliseconds to show the list and paint kPages pages spread over its length.
double scrollThrough(int rows) {
    kavrel::ListModel list({"Cari Kodu", "Ünvanı", "Vergi Dairesi", "Şehir", "İlçe"});
    fillCustomers(list, rows);
    kavrel::ListTableModel model(list, true);
    kavrel::CheckableListView view;
    view.resize(900, 500);
    QElapsedTimer clock;
    clock.start();
    view.showList(model);
    view.show();
    QScrollBar* bar = view.verticalScrollBar();
    for (int page = 0; page <= kPages; ++page) {
        bar->setValue(bar->maximum() / kPages * page);
        view.viewport()->grab();  // paints the page now
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    scrollThrough(1000);  // warms up fonts and styles
    const double baseline = scrollThrough(1000);
    const double large = scrollThrough(100000);
    std::printf("1 000 rows: %.1f ms, 100 000 rows: %.1f ms for %d pages; ratio %.2f\n", baseline, large, kPages,
                large / baseline);
    return 0;
}
