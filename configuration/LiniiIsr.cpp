#include "LiniiIsr.h"

#include "ScriereInTranzactie.h"
#include "core/util/LoginGlobals.h"
#include "platform/db/Error.h"

void TListaLiniiVT::CitesteDinDB()
{
    m_linii.clear();
    CitesteDirect([this](db::Query &q) {
        q.SetSQL(QStringLiteral("select * from FORMULE_ISR order by ID_FORMULA_ISR"));
        for (q.Open(); !q.Eof(); q.Next()) {
            auto l = std::make_unique<TLinieVT>();
            l->ID_FORMULA_ISR = q.FieldByName(QStringLiteral("ID_FORMULA_ISR")).AsInteger();
            l->DATA_START = q.FieldByName(QStringLiteral("DATA_START")).AsDate();
            l->DATA_STOP = q.FieldByName(QStringLiteral("DATA_STOP")).AsDate();
            l->VALOARE = q.FieldByName(QStringLiteral("VALOARE")).AsCurrency();
            const db::Field &h = q.FieldByName(QStringLiteral("FC_HASH"));
            l->FC_HASH = h.IsNull() ? -1 : h.AsInt64();
            Add(std::move(l));
        }
        q.Close();
    });
}

void TListaLiniiVT::SalveazaInDB()
{
    ScrieDirect([this](db::Query &q) {
        db::Query &q1 = *GlobalQ1;
        for (const auto &l : m_linii) {
            int id = l->ID_FORMULA_ISR;
            if (id == -1) {
                q1.SetSQL(QStringLiteral("select max(ID_FORMULA_ISR) as \"NextId\" from FORMULE_ISR"));
                q1.Open();
                const db::Field &f = q1.FieldByName(QStringLiteral("NextId"));
                id = f.IsNull() ? 1 : f.AsInteger() + 1;
                q1.Close();
                q.SetSQL(QStringLiteral("insert into FORMULE_ISR (ID_FORMULA_ISR, DATA_START, DATA_STOP, VALOARE, "
                                        "UTILIZATOR, CALCULATOR) values (:ID_FORMULA_ISR, :DATA_START, :DATA_STOP, "
                                        ":VALOARE, :UTILIZATOR, :CALCULATOR)"));
            } else if (l->Modificata) {
                // only the line as it was read: a change saved meanwhile elsewhere is never written over
                q.SetSQL(QStringLiteral("update FORMULE_ISR set DATA_START = :DATA_START, DATA_STOP = :DATA_STOP, "
                                        "VALOARE = :VALOARE, UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR "
                                        "where ID_FORMULA_ISR = :ID_FORMULA_ISR and coalesce(FC_HASH, -1) = :FC_HASH"));
                q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(l->FC_HASH);
            } else {
                continue;
            }
            q.ParamByName(QStringLiteral("ID_FORMULA_ISR")).SetAsInteger(id);
            q.ParamByName(QStringLiteral("DATA_START")).SetAsDate(l->DATA_START);
            q.ParamByName(QStringLiteral("DATA_STOP")).SetAsDate(l->DATA_STOP);
            q.ParamByName(QStringLiteral("VALOARE")).SetAsCurrency(l->VALOARE);
            q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
            q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
            q.ExecSQL();
            // an update that meets no line as read: changed or deleted elsewhere, nothing may pass as saved
            if (l->ID_FORMULA_ISR != -1 && q.RowsAffected() == 0)
                RefuzaLinia(q, QStringLiteral("FORMULE_ISR"), QStringLiteral("ID_FORMULA_ISR"), id);
        }
    });
}

void StergeLinieIsr(int ID_FORMULA_ISR)
{
    ScrieDirect([&](db::Query &q) {
        CuStergereInregistrata(q, QStringLiteral("FORMULE_ISR"), [&] {
            q.SetSQL(QStringLiteral("DELETE FROM FORMULE_ISR WHERE ID_FORMULA_ISR = :ID_FORMULA_ISR"));
            q.ParamByName(QStringLiteral("ID_FORMULA_ISR")).SetAsInteger(ID_FORMULA_ISR);
            q.ExecSQL();
        });
    });
}
