#pragma once
// The report window: one read-only, fixed-pitch text box under a caption.
// Callers fill txtReport and the caption, then show it modally (through
// prompts().showModal) or modelessly. It centres itself when it loads and
// unloads itself as soon as its text box loses the focus.

#include <QDialog>

class QPlainTextEdit;

class frmReport : public QDialog {
    Q_OBJECT
public:
    explicit frmReport(QWidget* parent = nullptr);
    ~frmReport() override;

    QPlainTextEdit* txtReport = nullptr;

    void Form_Load();
    void txtReport_LostFocus();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The single shared window; touching it loads it (centred) when it is not
// loaded, and it stays loaded until it unloads itself.
frmReport& frmReportForm();
// True while the window is loaded (shown or hidden).
bool isFrmReportLoaded();
