#pragma once

#include "BazaCerere.h"

#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

namespace testcerere {

// A holder with a case file in payment, loaded into the change-request window.
class FixturaFereastraCerere : public BazaCerere
{
protected:
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        w.reset();
        BazaCerere::TearDown();
    }

    // Runs `sql` on every row of the holder's section table before the cache loads.
    void sectiune(int id, const char *tabela, const char *set)
    {
        A->Exec(QStringLiteral("UPDATE %1 SET %2 WHERE ID_PERSOANA = %3").arg(QLatin1String(tabela), QLatin1String(set)).arg(id));
    }

    // The cache is made at the first window and kept current by the saves.
    TCerereDeModificareACereriiInitiale &deschide(int id)
    {
        if (!Cache)
            cache();
        w = std::make_unique<TCerereDeModificareACereriiInitiale>();
        EXPECT_TRUE(w->Initializare(id));
        return *w;
    }

    int titularCuDosar(const QString &nume = QStringLiteral("Pop"))
    {
        const int t = titular(nume);
        dosar(t, 1, 3);
        return t;
    }

    // Each dialog the window opens is answered by `f`, which returns its result.
    void raspunde(std::function<int(QDialog &)> f) { ArataFereastraModala = std::move(f); }

    template <class T>
    T *c(const char *nume) const
    {
        return w->C<T>(QLatin1String(nume));
    }
    QLineEdit *edit(const char *n) const { return c<QLineEdit>(n); }
    QComboBox *lista(const char *n) const { return c<QComboBox>(n); }
    TKebNumEdit *numar(const char *n) const { return c<TKebNumEdit>(n); }

    // A CNP with its control digit, from its first twelve digits.
    static QString CnpValid(const QString &doisprezece)
    {
        static const int pondere[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
        int s = 0;
        for (int i = 0; i < 12; ++i)
            s += doisprezece[i].digitValue() * pondere[i];
        const int c = s % 11 == 10 ? 1 : s % 11;
        return doisprezece + QString::number(c);
    }

    MesajeInregistrate mesaje;
    std::unique_ptr<TCerereDeModificareACereriiInitiale> w;
};

}  // namespace testcerere
