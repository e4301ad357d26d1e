/*
 * Gives each test one person model, builds the personal-data frame over it on request, and reaches
 * the frame's controls by name. A test first fills the model `m`, then calls incarca(), and only
 * after that uses the control helpers, because `d` is null until the load. From then on the frame
 * works on the same model, so a test can compare what the controls show with what `m` holds.
 */
#pragma once

#include "tests/casemodel/FixturaModel.h"

#include "core/util/ServiciuMesaje.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace testmodel {

// The person-data frame on a case model of its own, counting its callbacks.
class FixturaFrame : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        m = persoanaNoua(QStringLiteral("Pop"));
    }
    void TearDown() override
    {
        // The frame goes before the model, because it was initialised with a bare pointer to `m`.
        d.reset();
        m.reset();
        FixturaModel::TearDown();
    }

    // Loads the frame with the model as it stands; the callback is set before, to see the load call none.
    TFrameDate_DatePersonale &incarca()
    {
        d = std::make_unique<TFrameDate_DatePersonale>();
        d->AmSchimbatCeva = [this](QObject *s) {
            EXPECT_EQ(s, d.get());
            ++apeluri;
        };
        d->InitializareFrame(m.get());
        return *d;
    }

    // `cod` must be a code that Cauta() finds, since the result is dereferenced at once; el()
    // needs the same.
    ElementeSectiuneaH::CampuriModel campuri(const char *cod)
    {
        return ElementeSectiuneaH::InModel(*m->InfoPersoana, *ElementeSectiuneaH::Cauta(QLatin1String(cod)));
    }
    // The cast is unchecked, so `nume` must belong to a control of this type; the three helpers
    // below rely on the same rule.
    QCheckBox *bifa(const QString &nume) { return static_cast<QCheckBox *>(d->Control(nume)); }
    QDateEdit *data(const QString &nume) { return static_cast<QDateEdit *>(d->Control(nume)); }
    TKebNumEdit *suma(const QString &nume) { return static_cast<TKebNumEdit *>(d->Control(nume)); }
    QRadioButton *radio(const QString &nume) { return static_cast<QRadioButton *>(d->Control(nume)); }
    static const ElementeSectiuneaH::Element &el(const char *cod)
    {
        return *ElementeSectiuneaH::Cauta(QLatin1String(cod));
    }

    std::unique_ptr<TPersoana_InFisaPersonala> m;
    std::unique_ptr<TFrameDate_DatePersonale> d;
    int apeluri = 0;
    MesajeInregistrate mesaje;
};

} // namespace testmodel
