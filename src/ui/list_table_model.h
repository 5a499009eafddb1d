#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "common/list_model.h"

namespace kavrel {

// Shows a screen's ListModel to Qt views: one row per list row, the list's
// headers as columns, the row's check state as a check box in column 0,
// the list's number columns aligned on the right.
// It follows the list through the list's listener, so the screen model can
// change the list without knowing about Qt. It must go before the list does.
class ListTableModel : public QAbstractTableModel, private ListModel::Listener {
    Q_OBJECT

public:
    // Told when the user clicks a row's check box.
    using CheckHandler = std::function<void(std::size_t row, bool checked)>;

    // A list that only its screen model changes: a click on a row's check
    // box goes to onCheck, which asks the model; without one the rows have
    // no check boxes.
    ListTableModel(const ListModel& list, CheckHandler onCheck, QObject* parent = nullptr);
    // A list the view may tick itself.
    ListTableModel(ListModel& list, bool checkable, QObject* parent = nullptr);
    ~ListTableModel() override;

    const ListModel& list() const { return list_; }
    bool checkable() const { return static_cast<bool>(onCheck_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void listReset() override;
    void rowsAdded(std::size_t first, std::size_t count) override;
    void rowAboutToBeRemoved(std::size_t row) override;
    void rowRemoved(std::size_t row) override;
    void rowChanged(std::size_t row) override;
    void checksChanged() override;

    // Numbers on the right, so their digits line up; text on the left.
    QVariant alignment(int column) const;
    bool isRow(const QModelIndex& index) const;

    const ListModel& list_;
    CheckHandler onCheck_;
    // The list tells about added rows after adding them, while Qt wants to
    // be told before; the views see this count, which moves between the two.
    int shownRows_ = 0;
};

}  // namespace kavrel
