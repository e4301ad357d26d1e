/*
 * Throws the same Romanian text as three application error types and as a standard exception
 * holding UTF-8, and checks that AfiseazaErorile shows it unchanged as an error message.
 */
#include "core/util/EConvertError.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "platform/ui/FerestreModale.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

// Whatever raised it, the clerk reads the message as written, diacritics included.
TEST(AfisareErori, TheMessageKeepsItsDiacritics)
{
    const QString text = QStringLiteral("Ştefan Ţăranu: înregistrarea nu s-a salvat (â, î)");
    const std::function<void()> cazuri[] = {
        [&] { throw EroareAplicatie(text); },
        [&] { throw EConvertError(text); },
        [&] { throw ERegistri(text); },
        [&] { throw std::runtime_error(text.toStdString()); },   // a library's text, UTF-8
    };
    for (const auto &arunca : cazuri) {
        // A new recorder for each case, made before the error is shown, so its list must hold
        // exactly this one message.
        MesajeInregistrate mesaje;
        AfiseazaErorile(arunca);
        ASSERT_EQ(mesaje.Inregistrator.Texte(), QStringList{text});
        EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    }
}
