#pragma once

#include "benefits/pages/DescrierePagina.h"
#include "core/util/TDateTime.h"
#include "platform/report/DataTable.h"
#include "personfile/ui/TPaginaDosar.h"

#include <vector>

class FereastraFisaCalcul;
class TFisaPersonala;
class ListaVirtuala;
class QAction;
class QDateEdit;
class QMenu;
class QTreeView;
class TKebNumEdit;

namespace UAsistentaInput {
struct TAnchetaSocialaN;
struct TCerereN;
struct TFisaCalculN;
class TBKCerere_BK;
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

// One case file of the person file: its number and date, and a tree of its applications,
// inquiries and calculation sheets with a popup menu that adds, deletes, prints and scans them.
// Works only on the person file's live model; the person file's "OK" saves it.
class PaginaBeneficiu : public TPaginaDosar
{
    Q_OBJECT
public:
    PaginaBeneficiu(const paginibeneficii::DescrierePagina &Descriere, QWidget *parent = nullptr);
    ~PaginaBeneficiu() override;

    // One row of the tree: a group caption or a line of the model (not owned).
    struct Nod
    {
        paginibeneficii::TipNod Tip;
        QString Grup;
        UAsistentaInput::TCerereN *Cerere = nullptr;
        UAsistentaInput::TAnchetaSocialaN *Ancheta = nullptr;
        UAsistentaInput::TFisaCalculN *Fisa = nullptr;
    };

    void InitializareGrafica();
    void PopuleazaVT();
    QString VTGetText(int Rand, int Coloana) const;
    const std::vector<Nod> &Noduri() const { return m_noduri; }
    void Selecteaza(int Rand);
    // The menu of the selected row; empty without a selection.
    void PopuleazaMeniu();
    // Raises on a caption it does not know.
    void MeniuLaClick(QAction *Sender);
    void RzNumericEdit1Change();
    void RzDateTimeEdit1Change();
    QString PotSalva() const override;

    const paginibeneficii::DescrierePagina &Descriere;
    bool ListaDeInformatiiEsteCorecta = false;
    bool PopulareInitialaGUI = false;
    // Where the printouts write their PDF instead of the preview (tests); empty: the preview.
    QString CalePdf;

    // The kindergarten page's explanatory sheet: its one-row table.
    report::DataTable dsDateFisaCalcul;

    TKebNumEdit *RzNumericEdit1;
    QDateEdit *RzDateTimeEdit1;
    QTreeView *VT;
    QMenu *Meniu;

    // The papers of new documents, each of its stored line alone, so that the person file can print them
    // after its save whatever page is then shown.
    static void TiparesteCerereNoua(const UAsistentaInput::TCerereN &C, const UAsistentaInput::TBKCerere_BK &Copie,
                                    UAsistentaInput::TDosarN *Dosar,
                                    UAsistentaInput::TPersoana_InFisaPersonala *Persoana, const QString &TipCerere,
                                    const QString &CalePdf, QWidget *Parinte);

protected:
    void Initializeaza() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    const Nod *NodSelectat() const;
    void Executa(const QString &Optiune, const Nod &N);
    [[noreturn]] void OptiuneNecunoscuta(const QString &Optiune) const;

    // the documents' flows
    void CerereNoua();
    static void TiparesteAnchetaNoua(const UAsistentaInput::TAnchetaSocialaN &A,
                                     UAsistentaInput::TPersoana_InFisaPersonala *Persoana, int Tip,
                                     const QString &CalePdf, QWidget *Parinte);
    static void TiparesteFisaNoua(const paginibeneficii::DescrierePagina &D, const UAsistentaInput::TFisaCalculN &F,
                                  UAsistentaInput::TPersoana_InFisaPersonala *Persoana,
                                  UAsistentaInput::TDosarN *Dosar, const QString &CalePdf, QWidget *Parinte);
    void TiparesteCererea(const UAsistentaInput::TCerereN &C);
    void TiparesteImagineaScanata(const UAsistentaInput::TCerereN &C);
    void StergeCererea(UAsistentaInput::TCerereN &C);
    void AnchetaNoua();
    // A new inquiry line through the inquiry window; appended on OK, else none.
    UAsistentaInput::TAnchetaSocialaN *AnchetaAdaugata();
    void TiparesteAncheta(UAsistentaInput::TAnchetaSocialaN *A, bool Duplicat);
    void TiparesteAnchetaGoala();
    void StergeAncheta(UAsistentaInput::TAnchetaSocialaN &A);
    // A new sheet through the page's window; on OK appended unless the automatic VMG sheet matches the latest one.
    void FisaNoua(bool Comparata, int IdCerere = -1, TDateTime Data = TDateTime());
    void TiparesteFisa(UAsistentaInput::TFisaCalculN &F);
    void TiparesteFisaGoala();
    void StergeFisa(UAsistentaInput::TFisaCalculN &F);
    void ArataInformatiiIncomplete();
    // the kindergarten page's own flows
    bool ExecutaPrescolari(const QString &Optiune, const Nod &N);
    void CererePrescolari(const UAsistentaInput::TCerereN *C);
    // Of the model's line alone, so that the person file can print it after its save, whatever page is then shown.
    static void TiparesteCererePrescolari(const UAsistentaInput::TCerereN &C, UAsistentaInput::TDosarN *Dosar,
                                          UAsistentaInput::TPersoana_InFisaPersonala *Persoana, const QString &TipCerere,
                                          const QString &CalePdf, QWidget *Parinte);
    // The person file whose OK saves this page's model; none for a page shown on its own.
    TFisaPersonala *FisaCarePastreaza() const;
    void StergeCererePrescolari(UAsistentaInput::TCerereN &C);
    void AnchetaPrescolari();
    void Raport_FisaDeCalcul();
    std::unique_ptr<FereastraFisaCalcul> FereastraFisa(UAsistentaInput::TFisaCalculN *F);
    static std::unique_ptr<FereastraFisaCalcul> FereastraFisa(const paginibeneficii::DescrierePagina &D,
                                                              UAsistentaInput::TFisaCalculN *F,
                                                              UAsistentaInput::TPersoana_InFisaPersonala *Persoana,
                                                              UAsistentaInput::TDosarN *Dosar, const QString &CalePdf,
                                                              QWidget *Parinte);

    ListaVirtuala *m_lista;
    std::vector<Nod> m_noduri;
};

// The page classes of the case types, each with its own descriptor.
#define VELOR_PAGINA_BENEFICIU(Clasa)                                                                                 \
    class Clasa : public PaginaBeneficiu                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Clasa(QWidget *parent = nullptr);                                                                     \
    };
VELOR_PAGINA_BENEFICIU(TUFramePagina_F416_VMG)
VELOR_PAGINA_BENEFICIU(TUFramePagina_L416_AjutorulDeUrgenta)
VELOR_PAGINA_BENEFICIU(TUFramePagina_L416_AjutorulDeInmormantare)
VELOR_PAGINA_BENEFICIU(TUFramePagina_AlocatieComplementara)
VELOR_PAGINA_BENEFICIU(TUFramePagina_Incalzire_Lemne)
VELOR_PAGINA_BENEFICIU(TUFramePagina_SuplimentPrescolari)
VELOR_PAGINA_BENEFICIU(TFramePagina_SuplimentIncalzireLemne)
VELOR_PAGINA_BENEFICIU(TFramePagina_SuplimentEnergie)
#undef VELOR_PAGINA_BENEFICIU

// Puts the pages into the person file's page registry.
void InregistreazaPaginileBeneficiilor();
