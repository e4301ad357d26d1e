/*
 * Gives the tests of the application papers a saved person, one case file and a temporary folder
 * for PDFs. SetUp builds the model after the base fixture is ready, and the tests then change it
 * through m and dosar before opening a window. The small readers turn report tables and variables
 * into plain values, so a check can be written in one line.
 */
#pragma once

#include "tests/casemodel_snapshots/FixturaCopii.h"

#include "benefits/documents/ui/CompleteazaCasuteCaractere.h"
#include "benefits/documents/ui/TabeleCerere.h"
#include "platform/report/Layout.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "tests/platform/report/PdfText.h"

#include <QTemporaryDir>

namespace testdocumente {

using namespace testcopii;

// One ban is 100 raw units of Currency, so 250 bani become 25000 raw.
inline Currency Bani(int64_t bani) { return Currency::FromRaw(bani * 100); }

// A saved workstation with a person's live model and one case file to print applications of.
class FixturaCerere : public FixturaCopii
{
protected:
    void SetUp() override
    {
        FixturaCopii::SetUp();
        m = model(QStringLiteral("2"), 0, 0);
        m->Persoana->NUME = QStringLiteral("Popescu");
        m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 1;
        dosar = dosarNou(*m, 1);
    }

    // A frozen copy in memory, with empty lists, of kind "416".
    static std::unique_ptr<TBKCerere_BK> copie()
    {
        auto bk = std::make_unique<TBKCerere_BK>();
        bk->Initializare(-2);
        // The lists are created empty, not left null, so a test can add to them directly.
        bk->ListaCopii = std::make_unique<TListaCopriiCerere_BK>();
        bk->ListaPersoaneInIntretinere = std::make_unique<TListaPersoaneInIntretinere_BK>();
        bk->TipDosar = QStringLiteral("416");
        bk->Versiune = 3;
        return bk;
    }

    // A value of another kind gives an empty string, so a null and an empty text look alike here.
    static QString text(const report::DataTable &t, const char *camp, int rand = 0)
    {
        const report::Value &v = t.Get(rand, QLatin1String(camp));
        return v.GetKind() == report::Value::Kind::Text ? v.AsText() : QString();
    }
    // True needs a Boolean value; a text such as "D" reads as false.
    static bool bifat(const report::DataTable &t, const char *camp, int rand = 0)
    {
        const report::Value &v = t.Get(rand, QLatin1String(camp));
        return v.GetKind() == report::Value::Kind::Boolean && v.ToBoolean();
    }
    // A variable that is absent or not Boolean reads as false, the same as one set to false.
    static bool variabila(const report::Report &r, const char *nume)
    {
        const report::Value *v = r.Variable(QLatin1String(nume));
        return v && v->GetKind() == report::Value::Kind::Boolean && v->ToBoolean();
    }
    static QString casuta(const report::Report &r, const char *nume) { return TextCasuta(r, QLatin1String(nume)); }

    // Writes the setting to the alternative configuration, if there is one, and to the one in
    // Cache, so both agree whichever is read.
    void numeInClar(const char *v)
    {
        if (ConfigurariAlternativ)
            ConfigurariAlternativ->NUME_IN_CLAR_CERERE = QString::fromLatin1(v);
        Cache->Configurari->CONFIGURARE.NUME_IN_CLAR_CERERE = QString::fromLatin1(v);
    }

    QString pdf(const char *nume) const { return dir.filePath(QLatin1String(nume)); }

    std::unique_ptr<TPersoana_InFisaPersonala> m;
    // Points to the case file that dosarNou made for m; the fixture does not delete it itself.
    TDosarN *dosar = nullptr;
    // The folder and the PDFs in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
    MesajeInregistrate mesaje;
};

} // namespace testdocumente
