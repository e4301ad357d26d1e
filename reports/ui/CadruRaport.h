#pragma once

#include "core/util/TDateTime.h"
#include "platform/report/DataTable.h"
#include "reports/DateRaportSQL.h"
#include "reports/UFRM_FiltruSelectieStandard.h"
#include "reports/ui/MachetaAnexa.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TFRM_FiltruSelectieStandard;

// A click's work; an error reaches the clerk as a message instead of leaving the event loop.
void CuMesajLaEroare(const std::function<void()> &f);

// The rows as text fields, in the table's own order.
void UmpleTabel(report::DataTable &t, const TabelText &d);
// A header table of one row: its fields as given, all text.
void ScrieAntet(report::DataTable &t, std::initializer_list<std::pair<const char *, QString>> campuri);
// One design over the named tables, shown in the preview; the time of printing as [Time].
void ArataRaport(const macheta::Anexa &a, std::initializer_list<std::pair<const char *, const report::DataTable *>> tabele,
                 QWidget *parinte, QPageLayout::Orientation o = QPageLayout::Landscape);

// What the report-window frames share: a bold title band, the client panel with the frame's
// choices, a bottom band with "Tipareste". With the filter, the filter covers the choices until
// the clerk finishes it; the band is 5 pixels high and the button hidden until then.
class CadruRaport : public QFrame
{
public:
    CadruRaport(QWidget *owner, const char *nume, const QString &titlu, bool cuFiltru);

    virtual void RzBitBtn1Click() = 0;
    // Called by the filter when the clerk finishes it.
    void OnClickDown(QObject *sender);

    QPointer<TFRM_FiltruSelectieStandard> FRM;   // valid until it finishes
    QString TOTAL_CONDITIE, TOTAL_ORDERBY, OUT_SQL, OUT_SQL_DE_COMPETITIE;
    SelectieStandard Selectie;

    QLabel *Label1;
    QFrame *RzPanel5;
    QWidget *Alegeri;   // the frame's own choices, inside RzPanel5
    QFrame *RzPanel4;
    QPushButton *RzBitBtn1;

protected:
    // A labelled row of the choices.
    void Rand(const QString &eticheta, QWidget *w);
    // A drop-down list named `nume`: the prompt (when not empty), then "Ianuarie" … "Decembrie".
    QComboBox *ComboLuni(const char *nume, const QString &prompt);
    // The prompt, then the delegates as "Nume Prenume".
    QComboBox *ComboDelegati(TListaDelegati &lista, bool dupaNume);
    // A date typed as dd.mm.yyyy, today's at creation; false when empty or not a date.
    QLineEdit *EditData(const char *nume);
    static bool Data(const QLineEdit *e, TDateTime &d);
    // The choices' layout.
    QVBoxLayout *LayoutAlegeri() const { return m_alegeri; }
    // After the texts are copied: the frame's own preparation (month combo...).
    virtual void DupaFiltru() {}

private:
    QVBoxLayout *m_alegeri;
    QFormLayout *m_formular = nullptr;
};
