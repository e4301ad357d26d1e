#pragma once

// The seam between the person file and the benefit pages.
//
// A benefit page shows one case file of the person file's model. It derives from TPaginaDosar,
// implements Initializeaza() (fill itself from DosarN and PersoanaLoco) and, when something on it
// must block "OK", PotSalva(). The page keeps nothing the model does not hold: the person file
// destroys and recreates every page after each edit of the person's data, and deletes a case file
// by marking its DosarN.
//
// Pages are registered once at program start, one creator per page kind (the case type; the
// family-support allowance and the older complementary allowance share kind 4):
//
//     FabricaPaginiDosar::Inregistreaza(1, [] { return std::make_unique<TPaginaVMG>(); });
//
// A kind without a registered creator gets TPaginaDosarRezumat, a read-only summary.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace UAsistentaInput {
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

class TPaginaDosar : public QWidget
{
    Q_OBJECT
public:
    explicit TPaginaDosar(QWidget *parent = nullptr);

    // Called once by the person file right after the page is made.
    void InitializareFrame(UAsistentaInput::TDosarN *DosarN, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);

    // What blocks "OK": reasons each beginning with a line break, shown after the model's own;
    // empty when nothing does.
    virtual QString PotSalva() const { return QString(); }

    // The case file shown; owned by the model.
    UAsistentaInput::TDosarN *DosarN = nullptr;

protected:
    virtual void Initializeaza() = 0;

    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;
};

class FabricaPaginiDosar
{
public:
    using Creator = std::function<std::unique_ptr<TPaginaDosar>()>;

    // Replaces an earlier creator of the same kind; an empty creator removes it.
    static void Inregistreaza(int tipPagina, Creator creator);
    static bool EsteInregistrat(int tipPagina);
    // The registered page, or the summary page.
    static std::unique_ptr<TPaginaDosar> Creeaza(int tipPagina);
};

class QLabel;

// The page of a kind whose benefit page is not there: the case file's number, date, stage and
// how many documents it holds.
class TPaginaDosarRezumat : public TPaginaDosar
{
    Q_OBJECT
public:
    explicit TPaginaDosarRezumat(QWidget *parent = nullptr);

    QLabel *LabelNumar;
    QLabel *LabelData;
    QLabel *LabelStadiu;
    QLabel *LabelDocumente;

protected:
    void Initializeaza() override;
};
