/*
 * Tests how TLocatieCompleta keeps settings under registry-like keys, by writing and reading
 * through it and then looking at the same place with plain QSettings. A key such as
 * \Software\Vexo\Velor\IP is found in the settings of organisation Vexo and application Velor,
 * under IP/Default. The fixture turns QSettings to a temporary folder before the test body runs.
 * The ready-made locations are global pointers, filled by CreeazaLocatiileLogin and
 * CreeazaLocatiaDBRegistratura, so those two must run before the pointers are used.
 */
#include "core/util/URelatiaCuRegistrii.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test writes into its own folder, never into the user's real settings.
class RegistrySettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so nothing is written without
        // a valid folder.
        ASSERT_TRUE(dir.isValid());
        // setPath has no effect on QSettings objects that already exist, so it must come before
        // the first location is read or written.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }

    static TLocatieCompleta locatie(const QString &key)
    {
        TLocatieCompleta l;
        l.Compune(RadacinaRegistri::UtilizatorCurent, key);
        return l;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(RegistrySettings, MissingKeyWithDefaultWritesTheDefault)
{
    const TLocatieCompleta l = locatie("\\Software\\Vexo\\Velor\\ExeVerPornit");
    QString v;
    l.CitesteCuImplicit("0", v);
    EXPECT_EQ(v, "0");
    // Read past the class, to prove that the default was stored and not merely handed back.
    EXPECT_EQ(QSettings("Vexo", "Velor").value("ExeVerPornit/Default").toString(), "0");
    l.Scrie("1.0.0.7");
    // The key holds a value by now, so the "0" passed here is ignored.
    l.CitesteCuImplicit("0", v);
    EXPECT_EQ(v, "1.0.0.7");
}

TEST_F(RegistrySettings, ReadsCreateMissingKeysEmpty)
{
    const TLocatieCompleta a = locatie("\\Software\\Vexo\\Velor\\Utilizator");
    EXPECT_EQ(a.Citeste(), "");
    // the key now exists, so a default no longer applies
    EXPECT_EQ(a.CitesteCuImplicit("implicit"), "");

    const TLocatieCompleta b = locatie("\\Software\\Vexo\\Velor\\IP");
    // Starts with a text of its own to show that the read overwrites it with the empty value
    // instead of leaving it.
    QString v = "stale";
    b.CitesteCreandCheia(v);
    EXPECT_EQ(v, "");
    b.ScrieCreandCheia("192.168.0.5");
    b.CitesteCreandCheia(v);
    EXPECT_EQ(v, "192.168.0.5");
    // False because the key is already there; the next line shows that its value was not touched
    // by the call.
    EXPECT_FALSE(b.CreeazaCheia());
    EXPECT_EQ(b.Citeste(), "192.168.0.5");
}

TEST_F(RegistrySettings, TheTenSettingsMapOneToOne)
{
    CreeazaLocatiileLogin();
    CreeazaLocatiaDBRegistratura();
    struct Case { TLocatieCompleta *global; const char *key; const char *app; const char *name; };
    // The table copies the pointers as they are now, so it has to be built after the two calls
    // above.
    const Case cases[] = {
        {LocatieMemorezUtilizatorul, "\\Software\\Vexo\\Velor\\MemorezUtilizatorul", "Velor", "MemorezUtilizatorul"},
        {LocatieMemorezParola, "\\Software\\Vexo\\Velor\\MemorezParola", "Velor", "MemorezParola"},
        {LocatiePornesteProgramulAutomat, "\\Software\\Vexo\\Velor\\PornesteProgramulAutomat", "Velor",
         "PornesteProgramulAutomat"},
        {LocatieUtilizator, "\\Software\\Vexo\\Velor\\Utilizator", "Velor", "Utilizator"},
        {LocatieParola, "\\Software\\Vexo\\Velor\\Parola", "Velor", "Parola"},
        {LocatieIP, "\\Software\\Vexo\\Velor\\IP", "Velor", "IP"},
        {LocatieExeVerPornit, "\\Software\\Vexo\\Velor\\ExeVerPornit", "Velor", "ExeVerPornit"},
        {LocatieAIV_Locatie, "\\Software\\Vexo\\Velor\\AIV_Locatie", "Velor", "AIV_Locatie"},
        {LocatiePaginaActiva, "\\Software\\Vexo\\Velor\\PaginaActiva", "Velor", "PaginaActiva"},
        {LocatieDBRegistratura, "\\Software\\Vexo\\DLL_Integrare\\LocatieDB", "DLL_Integrare", "LocatieDB"},
    };
    for (const auto &c : cases) {
        // Ends the test on a null pointer, which the next lines would follow.
        ASSERT_NE(c.global, nullptr) << c.key;
        EXPECT_EQ(c.global->RegistryKey, c.key);
        EXPECT_EQ(c.global->ROOT, RadacinaRegistri::UtilizatorCurent);
        c.global->Scrie(QStringLiteral("value of ") + c.name);
    }
    // Reading starts only after all the values are written: if two settings shared a place, the
    // later write would have replaced the earlier one, and it would show here.
    for (const auto &c : cases) {
        EXPECT_EQ(c.global->Citeste(), QStringLiteral("value of ") + c.name);
        EXPECT_EQ(QSettings("Vexo", c.app).value(QStringLiteral("%1/Default").arg(c.name)).toString(),
                  QStringLiteral("value of ") + c.name);
    }

    TLocatieCompleta *previous = LocatieDBRegistratura;
    CreeazaLocatiaDBRegistratura();
    EXPECT_NE(LocatieDBRegistratura, previous);
    EXPECT_EQ(previous->RegistryKey, LocatieDBRegistratura->RegistryKey); // the old holder still works
}

#ifndef Q_OS_WIN
// On Windows native settings live in the registry, so there is no file whose mode could be tested.
TEST_F(RegistrySettings, TheFileIsReadableByItsOwnerOnly)
{
    locatie("\\Software\\Vexo\\Velor\\Parola").Scrie("secret");
    const QString file = QSettings("Vexo", "Velor").fileName();
    // Makes sure the file is the one in the test's folder before its permissions are judged.
    ASSERT_TRUE(file.startsWith(dir.path())) << file.toStdString();
    // mode 0600: the remembered password is nobody else's to read
    const auto mode = QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    // QFile::permissions also reports what the current user may do; the mask drops those flags, so
    // that owner, group and others alone are compared.
    EXPECT_EQ(mode, QFile::ReadOwner | QFile::WriteOwner);
}
#endif

TEST_F(RegistrySettings, AKeyOutsideSoftwareIsRefused)
{
    try {
        locatie("\\Vexo").Scrie("x");
        ADD_FAILURE();
    } catch (const ERegistri &e) {
        EXPECT_EQ(e.Message(), "In registrii nu exista Key-ul := \"\\Vexo\"");
    }
}
