#pragma once

#include "tests/benefits_documents/ui/FixturaAncheta.h"

#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/pages/ui/PaginaBeneficiu.h"
#include "platform/ui/FerestreModale.h"

#include "benefits/documents/ui/CampuriCerere.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/report/PdfText.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeView>
#include <QMenu>
#include <functional>

namespace testpagini {

using namespace testdocumente;

// A person's live model with one case file, and the modal windows answered by the test: each
// opening is recorded by class name and answered by Raspuns (Rejected when none is set).
class FixturaPagina : public FixturaAncheta
{
protected:
    void SetUp() override
    {
        FixturaAncheta::SetUp();
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        m_opener = ArataFereastraModala;
        ArataFereastraModala = [this](QDialog &d) {
            Deschise << QString::fromLatin1(d.metaObject()->className());
            return Raspuns ? Raspuns(d) : int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        ArataFereastraModala = m_opener;
        ConfigurariAlternativ.reset();
        FixturaAncheta::TearDown();
    }

    // The page of the case type, bound to a case file of that type; printouts go to a.pdf.
    template <class Pagina>
    std::unique_ptr<Pagina> pagina(TDosarN *d = nullptr)
    {
        auto p = std::make_unique<Pagina>();
        p->CalePdf = pdf("pagina.pdf");
        p->InitializareFrame(d ? d : dosar, m.get());
        return p;
    }

    // Selects the first row of the kind (and group caption), rebuilds the menu, returns its captions.
    QStringList meniu(PaginaBeneficiu &p, paginibeneficii::TipNod tip, const QString &grup = QString())
    {
        const auto &n = p.Noduri();
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i].Tip == tip && (grup.isEmpty() || n[i].Grup == grup)) {
                p.Selecteaza(int(i));
                p.PopuleazaMeniu();
                QStringList t;
                for (QAction *a : p.Meniu->actions())
                    t << (a->isSeparator() ? QStringLiteral("-") : a->text());
                return t;
            }
        ADD_FAILURE() << "no such node";
        return {};
    }

    // Chooses a menu row by caption on the first node of the kind.
    void alege(PaginaBeneficiu &p, paginibeneficii::TipNod tip, const QString &optiune, const QString &grup = QString())
    {
        meniu(p, tip, grup);
        for (QAction *a : p.Meniu->actions())
            if (TextOptiuneCuratTest(a->text()) == TextOptiuneCuratTest(optiune))
                return p.MeniuLaClick(a);
        QAction a(optiune);   // a caption the menu does not hold
        p.MeniuLaClick(&a);
    }
    static QString TextOptiuneCuratTest(const QString &t) { return paginibeneficii::TextOptiuneCurat(t); }

    QStringList Deschise;
    std::function<int(QDialog &)> Raspuns;

private:
    std::function<int(QDialog &)> m_opener;
};

} // namespace testpagini
