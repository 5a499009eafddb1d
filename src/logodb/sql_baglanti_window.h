#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "common/list_model.h"
#include "logodb/sql_baglanti_ekrani.h"
#include "ui/screen_context.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kavrel {

class RepaintingUi;

// The window of the SQL Server screen `sqlbaglanti`, a modal dialog: the
// connection settings with their test and firm list, and the title update of
// the card screen's list. It passes every button to SqlBaglantiEkrani and
// shows the model's state; its save renews the program's Logo connection.
class SqlBaglantiWindow : public QDialog {
    Q_OBJECT

public:
    // customers: the card screen's list the update acts on; nullptr when the
    // screen is opened from the main menu.
    SqlBaglantiWindow(const ScreenContext& context, const ListModel* customers, QWidget* parent = nullptr);
    ~SqlBaglantiWindow() override;

    SqlBaglantiEkrani& model() { return *model_; }

    // Esc and the title bar's close wait while an operation runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* buildSettingsFrame();
    QGroupBox* buildUpdateFrame();
    QPushButton* addButton(QWidget* parent, const char* name, const char* caption, std::function<void()> operation);
    void renewProgramConnection();
    // Runs a button's operation with the fields as typed, the buttons
    // disabled and the wait cursor, then shows the state it left.
    void run(const std::function<void()>& operation);
    void readFields();
    void showModelState();

    ScreenContext context_;
    QGroupBox* fr1_ = nullptr;
    QGroupBox* fr2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QComboBox* c1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* label6_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QProgressBar* p1_ = nullptr;
    std::unique_ptr<RepaintingUi> ui_;
    std::unique_ptr<SqlBaglantiEkrani> model_;
    bool busy_ = false;
    bool closeAsked_ = false;
};

}  // namespace kavrel
