#pragma once
// The question before a results report: in which format (PDF, web page,
// Excel workbook). The caller runs the dialog and reads the choice.
#include "report/Informe.hpp"

#include <QDialog>

#include <optional>

class QRadioButton;

namespace zenta {

class frmInforme : public QDialog {
    Q_OBJECT
public:
    explicit frmInforme(QWidget* padre = nullptr);

    FormatoInforme formato() const;
    void setFormato(FormatoInforme formato);

    // Runs the dialog: the format chosen, or nothing when cancelled.
    static std::optional<FormatoInforme> Preguntar(QWidget* padre);

private:
    QRadioButton* optPdf_;
    QRadioButton* optHtml_;
    QRadioButton* optExcel_;
};

} // namespace zenta
