// Column-table entries from a snapshot's column file, for the record type R.
#define VELOR_BK_I(camp, coloana) ColBK<R>(#coloana, &R::camp),
#define VELOR_BK_T(camp, coloana, latime) ColBK<R>(#coloana, &R::camp, latime),
#define VELOR_BK_D(camp, coloana) ColBK<R>(#coloana, &R::camp),
#define VELOR_BK_S(camp, coloana) ColBK<R>(#coloana, &R::camp),
#define VELOR_BK_STEAG(camp, coloana) ColBK<R>(#coloana, &R::camp, TipBK::Steag),
#define VELOR_BK_DANU(camp, coloana) ColBK<R>(#coloana, &R::camp, TipBK::DaNu),
#define VELOR_BK_FARA(coloana) ColFara(#coloana),
