// The UI language from the locale.
//   [X] GetUserDefaultUILanguage: LC_ALL, LC_MESSAGES, LANG in that order; zh_CN 2052,
//       zh_TW 1028, zh_HK 3076, zh_SG 4100, zh_MO 5124 and the common European and
//       Asian locales to their Windows identifiers; 1033 otherwise
//   [ ] the GNU LANGUAGE list, user and system defaults told apart, MUI fallbacks
#include "platform/linux/kernel/uilanguage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

struct LocaleLanguage {
    const char *name;
    LANGID id;
};

const LANGID ENGLISH_UNITED_STATES = 1033;

// Language and territory first; a language alone stands for its main territory.
const LocaleLanguage localeLanguages[] = {
    {"zh_CN", 2052}, {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_MO", 5124}, {"zh", 2052},
    {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129}, {"en_IE", 6153},
    {"en_ZA", 7177}, {"en_IN", 16393}, {"en", 1033},
    {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de", 1031},
    {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr", 1036},
    {"es_ES", 3082}, {"es_MX", 2058}, {"es", 3082},
    {"it_IT", 1040}, {"it", 1040}, {"pt_BR", 1046}, {"pt_PT", 2070}, {"pt", 2070},
    {"ja_JP", 1041}, {"ja", 1041}, {"ko_KR", 1042}, {"ko", 1042},
    {"nl_NL", 1043}, {"nl_BE", 2067}, {"nl", 1043}, {"ru_RU", 1049}, {"ru", 1049},
    {"pl_PL", 1045}, {"pl", 1045}, {"sv_SE", 1053}, {"sv", 1053}, {"da_DK", 1030}, {"da", 1030},
    {"nb_NO", 1044}, {"nb", 1044}, {"fi_FI", 1035}, {"fi", 1035}, {"cs_CZ", 1029}, {"cs", 1029},
    {"hu_HU", 1038}, {"hu", 1038}, {"el_GR", 1032}, {"el", 1032}, {"tr_TR", 1055}, {"tr", 1055},
    {"uk_UA", 1058}, {"uk", 1058}, {"he_IL", 1037}, {"he", 1037}, {"ar_SA", 1025}, {"ar", 1025},
    {"th_TH", 1054}, {"th", 1054}, {"vi_VN", 1066}, {"vi", 1066}, {"id_ID", 1057}, {"id", 1057},
};

LANGID find(const char *name) {
    for (const LocaleLanguage &entry : localeLanguages)
        if (std::strcmp(entry.name, name) == 0)
            return entry.id;
    return 0;
}

}  // namespace

LANGID languageIdOfLocale(const char *locale) {
    if (!locale)
        return ENGLISH_UNITED_STATES;
    // Keep "ll_CC" and drop the codeset (".UTF-8") and the modifier ("@euro").
    char name[16] = {};
    size_t length = std::strcspn(locale, ".@");
    if (length == 0 || length >= sizeof name)
        return ENGLISH_UNITED_STATES;
    std::memcpy(name, locale, length);
    if (LANGID id = find(name))
        return id;
    name[std::strcspn(name, "_")] = '\0';
    LANGID id = find(name);
    return id ? id : ENGLISH_UNITED_STATES;
}

const char *uiLocaleName() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return nullptr;
}

LANGID GetUserDefaultUILanguage() {
    return languageIdOfLocale(uiLocaleName());
}
