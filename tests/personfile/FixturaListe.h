#pragma once

#include "tests/casemodel/FixturaModel.h"

#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "tests/support/FunctionaraLogata.h"

#include <QDialog>
#include <functional>

namespace testliste {

using namespace testmodel;

// A CNP whose check digit is right: the first twelve digits given.
inline QString CNPValid(const QString &doisprezece)
{
    static const char *ponderi = "279146358279";
    int s = 0;
    for (int i = 0; i < 12; ++i)
        s += (doisprezece[i].unicode() - '0') * (ponderi[i] - '0');
    const int c = s % 11 == 10 ? 1 : s % 11;
    return doisprezece + QString::number(c);
}

// A copy of the template database with its cache, worked on under the service account; dialogs answered by
// the test.
class FixturaListe : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        IdUtilizatorLogat = -1;
    }
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        testsupport::UitaLogarea();
        FixturaModel::TearDown();
    }

    // The next dialogs of that class are answered by `f`, which presses its buttons; the dialog's
    // result is what those buttons left. A dialog of another class fails the test.
    template <class D>
    void raspunde(std::function<void(D &)> f)
    {
        ArataFereastraModala = [f](QDialog &d) {
            auto *x = dynamic_cast<D *>(&d);
            if (!x) {
                ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
                return 0;
            }
            f(*x);
            return x->result();
        };
    }

    MesajeInregistrate mesaje;
};

} // namespace testliste
