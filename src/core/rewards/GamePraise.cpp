#include "GamePraise.h"

namespace lunaroo {

namespace {
struct Sentence {
    const char16_t* en;
    const char16_t* it;
};

Sentence sentenceOf(GamePraise praise)
{
    switch (praise) {
    case GamePraise::memory:
        return {u"You found every pair!", u"Hai trovato tutte le coppie!"};
    case GamePraise::whereIs:
        return {u"You looked and you found it!", u"L'hai cercato e l'hai trovato!"};
    case GamePraise::missing:
        return {u"You spotted what was missing!", u"Hai visto che cosa mancava!"};
    case GamePraise::follow:
        return {u"You followed the whole line!", u"Hai seguito tutta la fila!"};
    case GamePraise::simonSays:
        return {u"You listened and you did it!", u"Hai ascoltato e hai fatto!"};
    case GamePraise::basket:
        return {u"You put everything in its place!", u"Hai messo ogni cosa al suo posto!"};
    case GamePraise::repeat:
        return {u"You said the whole word!", u"Hai ripetuto tutta la parola!"};
    case GamePraise::song:
        return {u"You played it to the end!", u"Hai suonato fino in fondo!"};
    }
    return {u"", u""};
}

const Sentence retry{u"You tried again and it worked!", u"Ci hai riprovato e ti è venuta!"};
} // namespace

QString gamePraiseName(GamePraise praise)
{
    switch (praise) {
    case GamePraise::memory:
        return QStringLiteral("memory");
    case GamePraise::whereIs:
        return QStringLiteral("whereIs");
    case GamePraise::missing:
        return QStringLiteral("missing");
    case GamePraise::follow:
        return QStringLiteral("follow");
    case GamePraise::simonSays:
        return QStringLiteral("simonSays");
    case GamePraise::basket:
        return QStringLiteral("basket");
    case GamePraise::repeat:
        return QStringLiteral("repeat");
    case GamePraise::song:
        return QStringLiteral("song");
    }
    return {};
}

QString praiseFor(const QString& language, GamePraise praise, bool afterRetry)
{
    const Sentence sentence = afterRetry ? retry : sentenceOf(praise);
    const bool italian =
        language == u"it" || language.startsWith(u"it-") || language.startsWith(u"it_");
    return QString::fromUtf16(italian ? sentence.it : sentence.en);
}

} // namespace lunaroo
