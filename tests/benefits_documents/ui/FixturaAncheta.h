/*
 * Extends the application fixture for tests of the inquiry window. A test usually adds
 * applications and saves the model, then makes an inquiry line, new or recorded, and opens a
 * window on it. The lines belong to the fixture, and the window gets a plain pointer to one of
 * them. The suggestion list is a global that exists between SetUp and TearDown.
 */
#pragma once

#include "FixturaCerere.h"

#include "benefits/documents/ui/TAnchetaSociala_L416_VMG.h"
#include "benefits/documents/TexteFormular.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TConfigurari.h"
#include "datamodel/UListaObiecteInitializate.h"

namespace testdocumente {

// A saved person whose VMG case file holds applications, and a new inquiry line of that case file.
class FixturaAncheta : public FixturaCerere
{
protected:
    void SetUp() override
    {
        // The base goes first: the signatures and the suggestion list need the Cache it prepares.
        FixturaCerere::SetUp();
        for (const char *r : {"Ancheta VMG", "Ancheta ASF", "Ancheta incalzire"})
            semneaza(QString::fromLatin1(r), QStringLiteral("Referent"), QStringLiteral("Ana Referent"));
        SugestieSmart = std::make_unique<TSugestieSmart>(*Cache->ListaSUGESTIE);
    }
    void TearDown() override
    {
        // Released before the base is torn down, since it was built on a list that belongs to
        // Cache.
        SugestieSmart.reset();
        FixturaCerere::TearDown();
    }

    // Saves the model with the given applications in the fixture's case file.
    void salveazaCuCereri(std::initializer_list<std::pair<const char *, TDateTime>> cereri)
    {
        for (const auto &[nr, data] : cereri)
            adaugaCerere(*dosar, QString::fromLatin1(nr), data);
        salveaza(*m);
    }

    // Copies the person and case file ids as they are at the call, so save the model first. The
    // returned pointer stays valid as more lines are added, because the vector moves the owning
    // pointers and not the lines.
    TAnchetaSocialaN *anchetaNoua()
    {
        auto a = std::make_unique<TAnchetaSocialaN>();
        a->ANCHETE_SOCIALE_DOSAR->ID_PERSOANA = m->Persoana->ID_PERSOANA;
        a->ANCHETE_SOCIALE_DOSAR->ID_DOSAR = dosar->DOSARE->ID_DOSAR;
        linii.push_back(std::move(a));
        return linii.back().get();
    }

    // A recorded inquiry line with stored texts and proposal.
    TAnchetaSocialaN *anchetaInregistrata(int id_cerere)
    {
        TAnchetaSocialaN *a = anchetaNoua();
        // Marks the line as already recorded; the id 77 and the texts below stand for what was
        // stored earlier.
        a->StareLinie = slVechi;
        auto &r = *a->ANCHETE_SOCIALE_DOSAR;
        r.ID_ANCHETA_SOCIALA = 77;
        r.NR_DOCUMENT = QStringLiteral("A7");
        r.DATA_ANCHETA = Zi(2024, 2, 10);
        r.ID_CERERE = id_cerere;
        r.INFO_I = QStringLiteral("sanatate scrisa");
        r.INFO_J = QStringLiteral("nevoi scrise");
        r.INFO_K = QStringLiteral("alte scrise");
        r.INFO_L = QStringLiteral("concluzii scrise");
        r.SE_APROBA = QStringLiteral("N");
        return a;
    }

    std::unique_ptr<TAnchetaSociala_L416_VMG> fereastra(TAnchetaSocialaN *a, int tip, const char *fisier = "a.pdf")
    {
        auto f = std::make_unique<TAnchetaSociala_L416_VMG>();
        f->InitializareForm(a, m.get(), tip);
        f->CalePdf = pdf(fisier);
        return f;
    }

    void sugestii(const QString &locatie, const QStringList &texte)
    {
        // Static, so ids go on from 5001 across calls and tests in the same run and do not repeat.
        static int id = 5000;
        for (const QString &t : texte) {
            UStructuriDate::TSUGESTIE s;
            s.ID_SUGESTIE = ++id;
            s.LOCATIE = locatie;
            s.TEXT = t;
            SugestieSmart->AdaugaSugestie(s);
        }
    }

    // A null string means that f threw no EroareAplicatie; other exceptions go through.
    static QString mesajEroare(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const EroareAplicatie &e) {
            return e.Message();
        }
        return QString();
    }

    std::vector<std::unique_ptr<TAnchetaSocialaN>> linii;
};

} // namespace testdocumente
