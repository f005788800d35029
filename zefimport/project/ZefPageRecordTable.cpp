#include "project/ZefPageRecordTable.h"

namespace {

using K = ZefPageRecordKind;
using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    written(903).as(K::LanguageText).languageText(),
    written(908001, 908002).as(K::LanguageText).languageText(),
    written(905).as(K::Text),
    written(908003, 908009).as(K::LanguageArray).languageText(),
    written(909).as(K::Raster).naming(What::Value),
    written(913, 914).as(K::Time).naming(What::Value),
    written(917).as(K::Text),
    written(904).as(K::LanguageText).languageText(),
    written(918).as(K::Text),
    written(920001).as(K::TextNoBackslash),
    written(920002, 920003).as(K::Text),
    written(910).as(K::FormName),
    written(915).as(K::Flag).naming(What::Value),
    written(912).as(K::Scale).naming(What::Value),
    written(997047).as(K::Text),
    written(922).as(K::DocumentFile),
    written(902).as(K::PageType).naming(What::Value),
    written(923).as(K::FormatCharacter).naming(What::Value),
    written(924).as(K::ReportData),
    written(926).as(K::GraphicalFormPage),
    written(901).as(K::Designation).note("the page's name"),
    written(906).as(K::Designation).naming(What::Plant).note("the page's plant"),
    written(907).as(K::Designation).naming(What::Location).note("the page's location"),
    silent(911, "the old program's own value of the page, of which nothing is read").as(K::Ignored),
    silent(916, "plot frame number: only the analyse pass uses it").as(K::Ignored),
    notConverted(930).as(K::NotConverted).note("a text of the page that nothing on the new page takes"),
};

} // namespace

const ZefReaderTable g_zefPageRecordTable("ZefPage", s_aRows);

const ZefReaderRow* zefFindPageRecord(int record) { return g_zefPageRecordTable.find(record); }
