/*
 * Gives the report commands their default and concrete behaviour. A command that does not override
 * a label or GenereazaRaport raises EroareAplicatie when that method is called, and the label
 * errors name the class through the virtual NumeClasa. InitLista fills the list with the
 * registered-persons command.
 */
#include "UGeneratorRapoarte.h"
#include "core/util/EroareAplicatie.h"

#include <stdexcept>

std::unique_ptr<TListaComandaGenerica> ListaComandaGenerica;

namespace {
// Being noreturn lets the QString methods below end without a return statement.
[[noreturn]] void ridica(const QString &text)
{
    throw EroareAplicatie(text);
}
} // namespace

QString TComandaGenerica::EtichetaRaport_General()
{
    ridica(QStringLiteral("Ai uitat sa implementezi EtichetaRaport_General pt ") + NumeClasa());
}

QString TComandaGenerica::EtichetaRaport_Individ()
{
    ridica(QStringLiteral("Ai uitat sa implementezi EtichetaRaport_Individ pt ") + NumeClasa());
}

void TComandaGenerica::GenereazaRaport(int, QWidget *)
{
    ridica(QStringLiteral("Ai uitat sa implementezi codul de apel la generatorul de document!!!"));
}

QString TListaPersoanelorInregistrate::EtichetaRaport_General()
{
    return QStringLiteral("Altele/Lista persoanelor inregistrate");
}

QString TListaPersoanelorInregistrate::EtichetaRaport_Individ()
{
    return QStringLiteral("Altele/Lista persoanelor inregistrate");
}

void TListaPersoanelorInregistrate::GenereazaRaport(int, QWidget *)
{
    ridica(QStringLiteral("Aici vine implementat codul pentru apelul la generatorul de raport!!!!"));
}

void TListaComandaGenerica::InitLista()
{
    // Appends without clearing, so a second InitLista call would add the command twice.
    Add(std::make_unique<TListaPersoanelorInregistrate>());
}

void TListaComandaGenerica::StabilesteAnCurent(int)
{
    ridica(QStringLiteral("Asta nu ma intereseaza, cel putin, nu inca. Daca va veni vremea, vom rezolva ceva si pe "
                          "aici!!!"));
}
