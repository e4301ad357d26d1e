/*
 * Loads the heating aid scale valid on a date and then answers from memory which aid belongs to an
 * income per family member. PopuleazaLista must run first, as GetValoareAjutor looks only at the
 * lines held in m_linii.
 */
#include "TListaLiniiConfigurare.h"

#include "platform/db/Query.h"

namespace UProceduriCalcul {

void TListaLiniiConfigurare::PopuleazaLista(db::Query &Q, TDateTime LaData)
{
    m_linii.clear();
    Q.SetSQL(QStringLiteral("select ID_CFG_AJUTOR_INCALZIRE from CFG_AJUTOR_INCALZIRE where (data_start <= :la_data) "
                            "and (data_stop >= :la_data)"));
    Q.ParamByName(QStringLiteral("la_data")).SetAsDate(LaData);
    Q.Open();
    // The id is copied out before Close because the same query is used again for the lines. No
    // scale for the date leaves the list empty.
    const bool areScara = !Q.Eof();
    const int scara = areScara ? Q.FieldByName(QStringLiteral("ID_CFG_AJUTOR_INCALZIRE")).AsInteger() : -1;
    Q.Close();
    if (!areScara)
        return;
    Q.SetSQL(QStringLiteral("select * from CFG_AJUTOR_INCALZIRE_LINII where (ID_CFG_AJUTOR_INCALZIRE = "
                            ":ID_CFG_AJUTOR_INCALZIRE)"));
    Q.ParamByName(QStringLiteral("ID_CFG_AJUTOR_INCALZIRE")).SetAsInteger(scara);
    try {
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            auto l = std::make_unique<TLinieConfigurari>();
            l->ValoareStart = Q.FieldByName(QStringLiteral("VALOARE_START")).AsCurrency();
            l->ValoareStop = Q.FieldByName(QStringLiteral("VALOARE_STOP")).AsCurrency();
            l->AjutorAcordat = Q.FieldByName(QStringLiteral("AJUTOR_ACORDAT")).AsCurrency();
            Add(std::move(l));
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
}

// Both ends of a line are inclusive and the search does not stop at a match, so the last one wins:
// with 0 to 500 followed by 500 to 800, an income of 500 gets the second line's aid. Without a
// match the result is a default Currency.
Currency TListaLiniiConfigurare::GetValoareAjutor(Currency VenitulPerMembruDeFamilie) const
{
    Currency r;
    for (const auto &l : m_linii)
        if (l->ValoareStart <= VenitulPerMembruDeFamilie && VenitulPerMembruDeFamilie <= l->ValoareStop)
            r = l->AjutorAcordat;
    return r;
}

} // namespace UProceduriCalcul
