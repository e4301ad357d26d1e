#include "schema/SchemaStep.h"

namespace schema {

// From version 158 to 161: the applications' and the inquiries' numbers found by an index. A registry
// number is a text ("0308", "Nr. 308", "4576/2020"); the number it stands for is its digits read as one
// number (the first 18), so "is 308 stored?" is one lookup of an index on that expression, never a scan of
// the texts. The giver of the series hands out the next values no stored document bears, on the server,
// in one call however many numbers it has to pass over.
//
// The function is what the indexes hold: altering it leaves them stale, so a change of it drops and makes
// them again. One object a step, each committed with its version: an upgrade cut at a commit leaves the
// version row held by the lost connection, so the next start says that the database is held, instead of
// meeting the cut step's object half-made.
void AdaugaPasul_158(RegistruPasi &r)
{
    r.Adauga({158, Grupare::PasIntreg, 159, 159, [](ContextPas &c) {
        c.Sql(QStringLiteral("CREATE OR ALTER FUNCTION NUMAR_SEMNIFICATIV (T VARCHAR(100))\n"
                             "RETURNS BIGINT DETERMINISTIC\n"
                             "AS\n"
                             "DECLARE I INTEGER = 1;\n"
                             "DECLARE K INTEGER = 0;\n"
                             "DECLARE V BIGINT = 0;\n"
                             "DECLARE C CHAR(1);\n"
                             "BEGIN\n"
                             "  IF (T IS NULL) THEN RETURN 0;\n"
                             "  WHILE (I <= CHAR_LENGTH(T) AND K < 18) DO\n"
                             "  BEGIN\n"
                             "    C = SUBSTRING(T FROM I FOR 1);\n"
                             "    IF (C BETWEEN '0' AND '9') THEN\n"
                             "    BEGIN\n"
                             "      V = V * 10 + ASCII_VAL(C) - 48;\n"
                             "      K = K + 1;\n"
                             "    END\n"
                             "    I = I + 1;\n"
                             "  END\n"
                             "  RETURN V;\n"
                             "END"));
    }});
    r.Adauga({159, Grupare::PasIntreg, 160, 160, [](ContextPas &c) {
        c.Sql(QStringLiteral("CREATE INDEX IX_CERERI_DOSAR_NR_SEMNIFICATIV ON CERERI_DOSAR "
                             "COMPUTED BY (NUMAR_SEMNIFICATIV(NR_CERERE))"));
        c.Sql(QStringLiteral("CREATE INDEX IX_ANCHETE_NR_SEMNIFICATIV ON ANCHETE_SOCIALE_DOSAR "
                             "COMPUTED BY (NUMAR_SEMNIFICATIV(NR_DOCUMENT))"));
    }});
    r.Adauga({160, Grupare::PasIntreg, 161, 0, [](ContextPas &c) {
        // REZERVATE: "|n|m|", numbers a save holds for documents not stored yet
        c.Sql(QStringLiteral("CREATE OR ALTER PROCEDURE NUMERE_DOCUMENTE_LIBERE (CATE INTEGER, REZERVATE VARCHAR(8000))\n"
                             "RETURNS (NUMAR BIGINT)\n"
                             "AS\n"
                             "BEGIN\n"
                             "  WHILE (CATE > 0) DO\n"
                             "  BEGIN\n"
                             "    NUMAR = GEN_ID(G_NR_DOCUMENT, 1);\n"
                             "    IF (NOT EXISTS (SELECT 1 FROM CERERI_DOSAR WHERE NUMAR_SEMNIFICATIV(NR_CERERE) = :NUMAR)\n"
                             "        AND NOT EXISTS (SELECT 1 FROM ANCHETE_SOCIALE_DOSAR\n"
                             "                        WHERE NUMAR_SEMNIFICATIV(NR_DOCUMENT) = :NUMAR)\n"
                             "        AND POSITION('|' || NUMAR || '|' IN COALESCE(REZERVATE, '')) = 0) THEN\n"
                             "    BEGIN\n"
                             "      CATE = CATE - 1;\n"
                             "      SUSPEND;\n"
                             "    END\n"
                             "  END\n"
                             "END"));
    }});
}

} // namespace schema
