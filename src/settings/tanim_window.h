#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "settings/tanim_ekrani.h"
#include "ui/list_table_model.h"
#include "ui/screen_context.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kavrel {

class CheckableListView;

// The window of a definition screen, made from its DefinitionScreen: the
// list panel (the list, "Yeni", "Değiştir", "Sil", "Kapat") and in its place,
// while a row is entered or changed, the record panel "Kayıt" with a box per
// column and "Kaydet", "İptal". It passes every button and edit to
// TanimEkrani; closing it in any way (Kapat, Esc, the title bar) is the
// model's kapat, and the window goes with it.
class TanimWindow : public QDialog {
    Q_OBJECT

public:
    TanimWindow(const ScreenContext& context, const DefinitionScreen& screen, QWidget* parent = nullptr);
    ~TanimWindow() override;

    TanimEkrani& model() { return *model_; }

    void done(int result) override;

private:
    QGroupBox* makeListPanel(const DefinitionScreen& screen);
    QGroupBox* makeRecordPanel(const DefinitionScreen& screen);
    QWidget* makeBox(std::size_t box, const RecordBox& record);
    QPushButton* addButton(QHBoxLayout& row, const char* name, const char* caption, bool (TanimEkrani::*operation)());
    void selectionChanged();
    void showModelState();

    QProgressBar* progress_ = nullptr;  // never shown: the definition screens have no long runs
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<TanimEkrani> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
    QGroupBox* listPanel_ = nullptr;
    QGroupBox* recordPanel_ = nullptr;
    CheckableListView* list_ = nullptr;
    QLineEdit* generalVat_ = nullptr;
    std::vector<QLineEdit*> texts_;   // per record box; nullptr for a check box
    std::vector<QCheckBox*> checks_;  // per record box; nullptr for a text box
};

}  // namespace kavrel
