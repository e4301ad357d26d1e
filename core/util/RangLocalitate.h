#pragma once

#include <QString>

// The town hall's rank (CONFIGURARE.RANG) as every paper names it: nominative ("comuna") and
// genitive ("comunei"); raises "Nu cunosc rangul localitatii principale!!!" outside 0 to 5.
void CuvinteRang(int RANG, QString &Nominativ, QString &Genitiv);

// The genitive alone: "Primarul comunei …", "PRIMARIA ORASULUI …".
QString GenitivRang(int RANG);
