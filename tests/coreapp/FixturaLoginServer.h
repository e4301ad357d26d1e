#pragma once

#include "app/UDM.h"
#include "app/USplashScreen.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/UParole.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Database.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "tests/support/TempDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace fixturalogin {

inline const QStringList kContProgram{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

inline std::unique_ptr<db::Database> ataseaza(const QString &nume)
{
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(nume);
    d->Params() = kContProgram;
    d->Open();
    return d;
}

// The database one step behind, as before the last upgrade.
inline void unPasInUrma(db::Database &d)
{
    testsupport::ExecCommitted(d, "delete from lucrari_rezervate");
    testsupport::ExecCommitted(d, QStringLiteral("update configurare set db_ver = %1").arg(schema::VersiuneCurenta - 1));
}

// The login window on a server database, as a clerk reaches it: the program's own path from the OK
// button, under the clerk's bound.
class LoginServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
    }
    void TearDown() override
    {
        CaleBazaDeDateLocala.clear();
        schema::AscultaCommiturile({});
    }

    // A copy of the template on `gazda`, with the clerk "ion" (password "bun").
    QString bazaPe(const QString &gazda)
    {
        fisier = dosar.filePath(QStringLiteral("Velor.FDB"));
        QFile::remove(fisier);
        if (!QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), fisier))
            ADD_FAILURE() << "the template could not be copied";
        db::Database d;
        d.SetDatabaseName(gazda + u':' + fisier);
        d.Params() = kContProgram;
        d.Open();
        testsupport::ExecCommitted(d, "insert into utilizatori (id_utilizator, nume, prenume, nume_utilizator, parola, "
                                      "functie, legitimatie, utilizator, calculator) values (7, 'Ion', 'Pop', 'ion', '"
                                          + HashParola(QStringLiteral("bun")) + "', 'referent', '1', 'T', 'T')");
        d.Close();
        return fisier;
    }

    // The name the login builds for the database through `portul` of the loopback.
    QString prin(quint16 portul) const { return QStringLiteral("127.0.0.1/%1:%2").arg(portul).arg(fisier); }

    struct Pornire
    {
        bool Pornit = false;
        qint64 Ms = 0;
        QString Mesaj;
    };

    // OK pressed in `w` as the clerk (or the service account), on the database `nume`, under a bound of `limita` s.
    Pornire apasaOk(TSplashScreen &w, bool functionar, const QString &nume, int limita)
    {
        return apasaOkMs(w, functionar, nume, limita * 1000);
    }

    Pornire apasaOkMs(TSplashScreen &w, bool functionar, const QString &nume, int limitaMs)
    {
        CaleBazaDeDateLocala = nume;
        w.InsertUser->setText(functionar ? QStringLiteral("ion") : QStringLiteral("OPERANT"));
        w.InsertParola->setText(functionar ? QStringLiteral("bun") : QStringLiteral("tremolaxo"));
        w.InsertIP->setText(QStringLiteral("127.0.0.1"));
        const qsizetype inainte = mesaje.Inregistrator.Texte().size();
        Pornire p;
        QElapsedTimer ceas;
        ceas.start();
        {
            const db::detail::CallBoundMsScope clerk(limitaMs);
            w.findChild<QPushButton *>(QStringLiteral("RzBitBtn1"))->click();
        }
        p.Ms = ceas.elapsed();
        p.Pornit = w.result() == QDialog::Accepted;
        const QStringList texte = mesaje.Inregistrator.Texte();
        if (texte.size() > inainte)
            p.Mesaj = texte.last();
        return p;
    }

    QTemporaryDir setari;
    QTemporaryDir dosar;
    QString fisier;
    MesajeInregistrate mesaje;
};

} // namespace fixturalogin

using fixturalogin::LoginServer;
