#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"
#include "tests/datamodel/BazaTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace testconfig {

// A copy of the template database with the configuration window's access sections, the cache loaded
// and the service account logged in; dialogs are answered by the handlers queued with LaDialog.
class BazaConfigurare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        // the workstation's settings of a test go to a folder of its own
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // the configuration group and a second group, as the run-once codes seed them
        const struct { int id; const char *denumire; int grupa; } sectiuni[] = {
            {2, "SECTIUNEA CONFIGURARI", -1}, {5, "Configurare unitate", 2}, {6, "Nomenclatura adrese", 2},
            {7, "Utilizatori", 2}, {8, "Caseta semnaturi pe rapoarte", 2},
            {26, "Are acces in sectiunea de configurari", 2}, {27, "Configureaza lista delegatiilor primariei", 2},
            {28, "Acces la configurari legislative", 2}, {29, "Configureaza hotarari de consiliu local", 2},
            {3, "SECTIUNEA CONTRACTE", -1}, {9, "Sectiunea contracte (primar)", 3},
        };
        for (const auto &s : sectiuni)
            A->Exec(QStringLiteral("UPDATE OR INSERT INTO SECTIUNI_ACCESE (ID_SECTIUNE, DENUMIRE, GRUPA_ACCES, "
                                   "UTILIZATOR, CALCULATOR) VALUES (%1, '%2', %3, 'ana', 'PC') MATCHING (ID_SECTIUNE)")
                        .arg(s.id)
                        .arg(QLatin1String(s.denumire))
                        .arg(s.grupa == -1 ? QStringLiteral("NULL") : QString::number(s.grupa)));
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat = QStringLiteral("ana");
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
        ArataFereastraModala = [this](QDialog &d) {
            if (dialoguri.empty()) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            auto f = std::move(dialoguri.front());
            dialoguri.pop_front();
            f(d);
            return d.result();
        };
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialoguri.empty()) << "a dialog expected did not open";
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
    }

    // The next modal dialog, of type D, is handled by `f`; its result is what `f` left.
    template <class D>
    void LaDialog(std::function<void(D &)> f)
    {
        dialoguri.push_back([f = std::move(f)](QDialog &d) {
            auto *dd = dynamic_cast<D *>(&d);
            ASSERT_NE(dd, nullptr) << "another dialog opened: " << d.objectName().toStdString();
            f(*dd);
        });
    }

    // A clerk `id` holding exactly `sectiuni`, logged in with those rights loaded.
    void Clerk(int id, std::initializer_list<int> sectiuni)
    {
        A->Exec(QStringLiteral("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, "
                               "PAROLA, FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (%1, 'Pop', 'Ion', "
                               "'ion%1', 'x', '', '', 'ana', 'PC') MATCHING (ID_UTILIZATOR)")
                    .arg(id));
        A->Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id));
        for (int s : sectiuni)
            A->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (%1, %2)")
                        .arg(id)
                        .arg(s));
        GlobalTR->StartTransaction();
        DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
        GlobalTR->Commit();
        IdUtilizatorLogat = id;
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    static void Clic(QAbstractButton *b) { b->click(); }

    QTemporaryDir setari;
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    std::deque<std::function<void(QDialog &)>> dialoguri;
};

// The tree node at a path of captions joined by "/"; nullptr when one is missing.
inline QTreeWidgetItem *Nod(QTreeWidget *vt, const QString &cale)
{
    const QStringList piese = cale.split('/');
    QTreeWidgetItem *nod = nullptr;
    for (const QString &p : piese) {
        QTreeWidgetItem *gasit = nullptr;
        const int n = nod ? nod->childCount() : vt->topLevelItemCount();
        for (int i = 0; i < n && !gasit; ++i) {
            QTreeWidgetItem *c = nod ? nod->child(i) : vt->topLevelItem(i);
            if (c->text(0) == p)
                gasit = c;
        }
        if (!gasit)
            return nullptr;
        nod = gasit;
    }
    return nod;
}

} // namespace testconfig
