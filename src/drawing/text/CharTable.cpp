// The table is written from the glyphs as they look: greeks.jhf holds the Greek alphabet in the
// order of the letters (A alpha ... X omega, Y and Z empty); cyrillic.jhf holds the Russian
// alphabet by sound (A a, B be, V ve, ... with the letters Latin lacks in the punctuation slots)
// and draws its E slot as a second I and its c slot as a second capital E (the reversed one), so
// short I is I with a breve and the small reversed e the capital made small.
#include "drawing/text/CharTable.h"

#include <algorithm>
#include <array>

namespace {

using enum Mark;
using A = Alphabet;

// The slot is the position in the Greek face, not a letter to be read: Γ, third in the alphabet,
// takes slot C, and Σ, eighteenth, takes R. It has to be written out, as no single offset from the
// code would do: Α to Ρ run from U+0391 to U+03A1, but U+03A2 is unassigned and Σ is U+03A3.
// Several codes may share a slot, as the micro sign and μ share l.
constexpr CharRecipe Greek(char32_t code, std::u32string_view slot) { return {code, slot, A::Greek, None, {}}; }
// Slots go by sound, so a Latin letter that looks like the Cyrillic one is often the wrong slot: Н
// is in slot N, while slot H holds Ж; Р is in R, while P holds П. Capitals and small letters have
// separate slots, and their punctuation slots differ too: Е is '[' and е is '{'.
constexpr CharRecipe Cyr(char32_t code, std::u32string_view slot) { return {code, slot, A::Cyrillic, None, {}}; }
constexpr CharRecipe CyrLatin(char32_t code, std::u32string_view slot) {
  return {code, slot, A::CyrillicLatin, None, {}};
}
// Drawn as other characters: stand-ins, sequences, or nothing at all.
constexpr CharRecipe As(char32_t code, std::u32string_view parts) { return {code, parts, A::Latin, None, {}}; }
// The base is a character, not a slot, and may be of another alphabet although the recipe says
// A::Latin: Ά has the Greek Α as its base, whose own row gives slot A. Typing the Latin A there
// would look the same in an editor but name another glyph. A space as the base leaves the mark
// alone, as for the free-standing diaeresis. A recipe holds one mark, so ΐ needs the combined
// DiaeresisAcute. Some marks change the base instead of adding to it, such as Dotless for ı.
constexpr CharRecipe With(char32_t code, std::u32string_view base, Mark mark) {
  return {code, base, A::Latin, mark, {}};
}
// A base character with one or two straight strokes added; b left out is an empty Bar, and ¥ and €
// are the rows that use both. The numbers after the reference are the two ends of the stroke, x
// and y of one, then x and y of the other, with smaller y higher up. For ¢ they are 0, -8 and 0,
// 12, an upright stroke through the middle of the c; for Đ they are -3, -1.5 and 3, -1.5, a level
// one across its stem.
constexpr CharRecipe Barred(char32_t code, std::u32string_view base, Bar a, Bar b = {}) {
  return {code, base, A::Latin, None, {a, b}};
}

// Short names for what a bar is placed against, to keep the rows of the table on few lines.
// Letters with an upright to cross use the stem, as Đ, Ł and ŧ do; ¢, ¥ and € are placed by the
// extent of the drawn shape. The right edge has no short name here, so Ґ and ґ spell out
// BarFrom::InkRight.
constexpr BarFrom kStemL = BarFrom::StemLeft, kStemR = BarFrom::StemRight, kInkL = BarFrom::InkLeft,
                  kInkC = BarFrom::InkCentre, kSpan = BarFrom::InkSpan;

// Rows must stand in order of code, across the block headings too: a new character goes where its
// number falls, not at the end of a group that suits it. Printable ASCII has no rows, so RecipeFor
// gives null for a plain 'A'. Empty parts are something else: a row such as the soft hyphen's says
// that the character is known and draws nothing. Codes that are invisible or easily taken for
// another character are mostly written in hex, like the ohm sign 0x2126, which looks like Ω at
// 0x03A9.
constexpr CharRecipe kTable[] = {
    As(U'\t', U" "), As(U'\n', U" "), As(U'\r', U" "),
    // Latin-1 Supplement
    As(0x00A0, U" "),  // no-break space
    With(U'¡', U"!", Turned), Barred(U'¢', U"c", {kInkC, 0, -8, 0, 12}),
    Barred(U'£', U"L", {kStemL, -3, -1.5f, 4, -1.5f}),
    Barred(U'¥', U"Y", {kInkC, -4.5f, 1, 4.5f, 1}, {kInkC, -4.5f, 4.5f, 4.5f, 4.5f}), As(U'¦', U"|"),
    With(U'¨', U" ", Diaeresis), As(U'©', U"(C)"), With(U'ª', U"a", Superior), As(U'«', U"<<"),
    As(0x00AD, U""),  // soft hyphen: shown only where a line breaks, which plotted text never does
    As(U'®', U"(R)"), With(U'¯', U" ", Macron), With(U'°', U" ", Ring), With(U'±', U"+", UnderBar),
    With(U'²', U"2", Superior), With(U'³', U"3", Superior), With(U'´', U" ", Acute), Greek(0x00B5, U"l"),
    With(U'·', U".", Middle), With(U'¸', U" ", Cedilla), With(U'¹', U"1", Superior), With(U'º', U"o", Superior),
    As(U'»', U">>"), As(U'¼', U"1/4"), As(U'½', U"1/2"), As(U'¾', U"3/4"), With(U'¿', U"?", Turned),
    With(U'À', U"A", Grave), With(U'Á', U"A", Acute), With(U'Â', U"A", Circumflex), With(U'Ã', U"A", Tilde),
    With(U'Ä', U"A", Diaeresis), With(U'Å', U"A", Ring), As(U'Æ', U"AE"), With(U'Ç', U"C", Cedilla),
    With(U'È', U"E", Grave), With(U'É', U"E", Acute), With(U'Ê', U"E", Circumflex), With(U'Ë', U"E", Diaeresis),
    With(U'Ì', U"I", Grave), With(U'Í', U"I", Acute), With(U'Î', U"I", Circumflex), With(U'Ï', U"I", Diaeresis),
    Barred(U'Ð', U"D", {kStemL, -3, -1.5f, 3, -1.5f}), With(U'Ñ', U"N", Tilde), With(U'Ò', U"O", Grave),
    With(U'Ó', U"O", Acute), With(U'Ô', U"O", Circumflex), With(U'Õ', U"O", Tilde), With(U'Ö', U"O", Diaeresis),
    With(U'×', U"+", Diagonal), With(U'Ø', U"O", Slash), With(U'Ù', U"U", Grave), With(U'Ú', U"U", Acute),
    With(U'Û', U"U", Circumflex), With(U'Ü', U"U", Diaeresis), With(U'Ý', U"Y", Acute), As(U'Þ', U"Th"),
    As(U'ß', U"ss"), With(U'à', U"a", Grave), With(U'á', U"a", Acute), With(U'â', U"a", Circumflex),
    With(U'ã', U"a", Tilde), With(U'ä', U"a", Diaeresis), With(U'å', U"a", Ring), As(U'æ', U"ae"),
    With(U'ç', U"c", Cedilla), With(U'è', U"e", Grave), With(U'é', U"e", Acute), With(U'ê', U"e", Circumflex),
    With(U'ë', U"e", Diaeresis), With(U'ì', U"i", Grave), With(U'í', U"i", Acute), With(U'î', U"i", Circumflex),
    With(U'ï', U"i", Diaeresis), Barred(U'ð', U"δ", {kInkC, -3.5f, -7, 3.5f, -10}), With(U'ñ', U"n", Tilde),
    With(U'ò', U"o", Grave), With(U'ó', U"o", Acute), With(U'ô', U"o", Circumflex), With(U'õ', U"o", Tilde),
    With(U'ö', U"o", Diaeresis), With(U'÷', U"-", DotsAround), With(U'ø', U"o", Slash), With(U'ù', U"u", Grave),
    With(U'ú', U"u", Acute), With(U'û', U"u", Circumflex), With(U'ü', U"u", Diaeresis), With(U'ý', U"y", Acute),
    Barred(U'þ', U"p", {kStemL, 0, -5, 0, -12}), With(U'ÿ', U"y", Diaeresis),
    // Latin Extended-A
    With(U'Ā', U"A", Macron), With(U'ā', U"a", Macron), With(U'Ă', U"A", Breve), With(U'ă', U"a", Breve),
    With(U'Ą', U"A", Ogonek), With(U'ą', U"a", Ogonek), With(U'Ć', U"C", Acute), With(U'ć', U"c", Acute),
    With(U'Ĉ', U"C", Circumflex), With(U'ĉ', U"c", Circumflex), With(U'Ċ', U"C", DotAbove), With(U'ċ', U"c", DotAbove),
    With(U'Č', U"C", Caron), With(U'č', U"c", Caron), With(U'Ď', U"D", Caron), With(U'ď', U"d", Apostrophe),
    Barred(U'Đ', U"D", {kStemL, -3, -1.5f, 3, -1.5f}), Barred(U'đ', U"d", {kStemR, -4.5f, -8.5f, 1.5f, -8.5f}),
    With(U'Ē', U"E", Macron), With(U'ē', U"e", Macron), With(U'Ĕ', U"E", Breve), With(U'ĕ', U"e", Breve),
    With(U'Ė', U"E", DotAbove), With(U'ė', U"e", DotAbove), With(U'Ę', U"E", Ogonek), With(U'ę', U"e", Ogonek),
    With(U'Ě', U"E", Caron), With(U'ě', U"e", Caron), With(U'Ĝ', U"G", Circumflex), With(U'ĝ', U"g", Circumflex),
    With(U'Ğ', U"G", Breve), With(U'ğ', U"g", Breve), With(U'Ġ', U"G", DotAbove), With(U'ġ', U"g", DotAbove),
    With(U'Ģ', U"G", CommaBelow), With(U'ģ', U"g", CommaAbove), With(U'Ĥ', U"H", Circumflex),
    With(U'ĥ', U"h", Circumflex), Barred(U'Ħ', U"H", {kSpan, -1.5f, -7, 1.5f, -7}),
    Barred(U'ħ', U"h", {kStemL, -3, -8.5f, 4, -8.5f}), With(U'Ĩ', U"I", Tilde), With(U'ĩ', U"i", Tilde),
    With(U'Ī', U"I", Macron), With(U'ī', U"i", Macron), With(U'Ĭ', U"I", Breve), With(U'ĭ', U"i", Breve),
    With(U'Į', U"I", Ogonek), With(U'į', U"i", Ogonek), With(U'İ', U"I", DotAbove), With(U'ı', U"i", Dotless),
    As(U'Ĳ', U"IJ"), As(U'ĳ', U"ij"), With(U'Ĵ', U"J", Circumflex), With(U'ĵ', U"j", Circumflex),
    With(U'Ķ', U"K", CommaBelow), With(U'ķ', U"k", CommaBelow), Greek(U'ĸ', U"j"), With(U'Ĺ', U"L", Acute),
    With(U'ĺ', U"l", Acute), With(U'Ļ', U"L", CommaBelow), With(U'ļ', U"l", CommaBelow), With(U'Ľ', U"L", Apostrophe),
    With(U'ľ', U"l", Apostrophe), As(U'Ŀ', U"L·"), As(U'ŀ', U"l·"), Barred(U'Ł', U"L", {kStemL, -2.5f, 0.5f, 3.5f, -4}),
    Barred(U'ł', U"l", {kStemL, -3, 0, 3, -5}), With(U'Ń', U"N", Acute), With(U'ń', U"n", Acute),
    With(U'Ņ', U"N", CommaBelow), With(U'ņ', U"n", CommaBelow), With(U'Ň', U"N", Caron), With(U'ň', U"n", Caron),
    As(U'ŉ', U"'n"), With(U'Ŋ', U"N", Hook), With(U'ŋ', U"n", Hook), With(U'Ō', U"O", Macron), With(U'ō', U"o", Macron),
    With(U'Ŏ', U"O", Breve), With(U'ŏ', U"o", Breve), With(U'Ő', U"O", DoubleAcute), With(U'ő', U"o", DoubleAcute),
    As(U'Œ', U"OE"), As(U'œ', U"oe"), With(U'Ŕ', U"R", Acute), With(U'ŕ', U"r", Acute), With(U'Ŗ', U"R", CommaBelow),
    With(U'ŗ', U"r", CommaBelow), With(U'Ř', U"R", Caron), With(U'ř', U"r", Caron), With(U'Ś', U"S", Acute),
    With(U'ś', U"s", Acute), With(U'Ŝ', U"S", Circumflex), With(U'ŝ', U"s", Circumflex), With(U'Ş', U"S", Cedilla),
    With(U'ş', U"s", Cedilla), With(U'Š', U"S", Caron), With(U'š', U"s", Caron), With(U'Ţ', U"T", Cedilla),
    With(U'ţ', U"t", Cedilla), With(U'Ť', U"T", Caron), With(U'ť', U"t", Apostrophe),
    Barred(U'Ŧ', U"T", {kStemL, -3, -1.5f, 3, -1.5f}), Barred(U'ŧ', U"t", {kStemL, -3, -1, 3, -1}),
    With(U'Ũ', U"U", Tilde), With(U'ũ', U"u", Tilde), With(U'Ū', U"U", Macron), With(U'ū', U"u", Macron),
    With(U'Ŭ', U"U", Breve), With(U'ŭ', U"u", Breve), With(U'Ů', U"U", Ring), With(U'ů', U"u", Ring),
    With(U'Ű', U"U", DoubleAcute), With(U'ű', U"u", DoubleAcute), With(U'Ų', U"U", Ogonek), With(U'ų', U"u", Ogonek),
    With(U'Ŵ', U"W", Circumflex), With(U'ŵ', U"w", Circumflex), With(U'Ŷ', U"Y", Circumflex),
    With(U'ŷ', U"y", Circumflex), With(U'Ÿ', U"Y", Diaeresis), With(U'Ź', U"Z", Acute), With(U'ź', U"z", Acute),
    With(U'Ż', U"Z", DotAbove), With(U'ż', U"z", DotAbove), With(U'Ž', U"Z", Caron), With(U'ž', U"z", Caron),
    As(U'ſ', U"s"),  // long s, as compatibility decomposition writes it
    // Latin Extended-B: florin, Romanian comma below, dotless j
    As(U'ƒ', U"f"), With(U'Ș', U"S", CommaBelow), With(U'ș', U"s", CommaBelow), With(U'Ț', U"T", CommaBelow),
    With(U'ț', U"t", CommaBelow), With(U'ȷ', U"j", Dotless),
    // Spacing modifier letters
    As(0x02B9, U"'"), As(0x02BC, U"'"), With(U'ˆ', U" ", Circumflex), With(U'ˇ', U" ", Caron), With(U'˘', U" ", Breve),
    With(U'˙', U" ", DotAbove), With(U'˚', U" ", Ring), With(U'˛', U" ", Ogonek), With(U'˜', U" ", Tilde),
    With(U'˝', U" ", DoubleAcute),
    // Greek
    As(0x0374, U"'"), As(0x037E, U";"), With(0x0384, U" ", Acute), With(U'Ά', U"Α", Acute), With(0x0387, U".", Middle),
    With(U'Έ', U"Ε", Acute), With(U'Ή', U"Η", Acute), With(U'Ί', U"Ι", Acute), With(U'Ό', U"Ο", Acute),
    With(U'Ύ', U"Υ", Acute), With(U'Ώ', U"Ω", Acute), With(U'ΐ', U"ι", DiaeresisAcute), Greek(U'Α', U"A"),
    Greek(U'Β', U"B"), Greek(U'Γ', U"C"), Greek(U'Δ', U"D"), Greek(U'Ε', U"E"), Greek(U'Ζ', U"F"), Greek(U'Η', U"G"),
    Greek(U'Θ', U"H"), Greek(U'Ι', U"I"), Greek(U'Κ', U"J"), Greek(U'Λ', U"K"), Greek(U'Μ', U"L"), Greek(U'Ν', U"M"),
    Greek(U'Ξ', U"N"), Greek(U'Ο', U"O"), Greek(U'Π', U"P"), Greek(U'Ρ', U"Q"), Greek(U'Σ', U"R"), Greek(U'Τ', U"S"),
    Greek(U'Υ', U"T"), Greek(U'Φ', U"U"), Greek(U'Χ', U"V"), Greek(U'Ψ', U"W"), Greek(U'Ω', U"X"),
    With(U'Ϊ', U"Ι", Diaeresis), With(U'Ϋ', U"Υ", Diaeresis), With(U'ά', U"α", Acute), With(U'έ', U"ε", Acute),
    With(U'ή', U"η", Acute), With(U'ί', U"ι", Acute), With(U'ΰ', U"υ", DiaeresisAcute), Greek(U'α', U"a"),
    Greek(U'β', U"b"), Greek(U'γ', U"c"), Greek(U'δ', U"d"), Greek(U'ε', U"e"), Greek(U'ζ', U"f"), Greek(U'η', U"g"),
    Greek(U'θ', U"h"), Greek(U'ι', U"i"), Greek(U'κ', U"j"), Greek(U'λ', U"k"), Greek(U'μ', U"l"), Greek(U'ν', U"m"),
    Greek(U'ξ', U"n"), Greek(U'ο', U"o"), Greek(U'π', U"p"), Greek(U'ρ', U"q"),
    Greek(U'ς', U"r"),  // final sigma: the face has one sigma
    Greek(U'σ', U"r"), Greek(U'τ', U"s"), Greek(U'υ', U"t"), Greek(U'φ', U"u"), Greek(U'χ', U"v"), Greek(U'ψ', U"w"),
    Greek(U'ω', U"x"), With(U'ϊ', U"ι", Diaeresis), With(U'ϋ', U"υ", Diaeresis), With(U'ό', U"ο", Acute),
    With(U'ύ', U"υ", Acute), With(U'ώ', U"ω", Acute), Greek(U'ϐ', U"b"), Greek(U'ϑ', U"h"), Greek(U'ϕ', U"u"),
    Greek(U'ϰ', U"j"), Greek(U'ϱ', U"q"), Greek(U'ϵ', U"e"),
    // Cyrillic
    With(U'Ѐ', U"Е", Grave), With(U'Ё', U"Е", Diaeresis), With(U'Ѓ', U"Г", Acute), With(U'Є', U"Э", Mirrored),
    CyrLatin(U'Ѕ', U"S"), CyrLatin(U'І', U"I"), With(U'Ї', U"І", Diaeresis), CyrLatin(U'Ј', U"J"), As(U'Љ', U"ЛЬ"),
    As(U'Њ', U"НЬ"), With(U'Ќ', U"К", Acute), With(U'Ѝ', U"И", Grave), With(U'Ў', U"У", Breve), Cyr(U'А', U"A"),
    Cyr(U'Б', U"B"), Cyr(U'В', U"V"), Cyr(U'Г', U"G"), Cyr(U'Д', U"D"), Cyr(U'Е', U"["), Cyr(U'Ж', U"H"),
    Cyr(U'З', U"Z"), Cyr(U'И', U"I"), With(U'Й', U"И", Breve), Cyr(U'К', U"K"), Cyr(U'Л', U"L"), Cyr(U'М', U"M"),
    Cyr(U'Н', U"N"), Cyr(U'О', U"O"), Cyr(U'П', U"P"), Cyr(U'Р', U"R"), Cyr(U'С', U"S"), Cyr(U'Т', U"T"),
    Cyr(U'У', U"Y"), Cyr(U'Ф', U"F"), Cyr(U'Х', U"X"), Cyr(U'Ц', U"`"), Cyr(U'Ч', U"J"), Cyr(U'Ш', U"Q"),
    Cyr(U'Щ', U"W"), Cyr(U'Ъ', U"]"), Cyr(U'Ы', U"$"), Cyr(U'Ь', U"_"), Cyr(U'Э', U"C"), Cyr(U'Ю', U"U"),
    Cyr(U'Я', U"^"), Cyr(U'а', U"a"), Cyr(U'б', U"b"), Cyr(U'в', U"v"), Cyr(U'г', U"g"), Cyr(U'д', U"d"),
    Cyr(U'е', U"{"), Cyr(U'ж', U"h"), Cyr(U'з', U"z"), Cyr(U'и', U"i"), Cyr(U'й', U"e"), Cyr(U'к', U"k"),
    Cyr(U'л', U"l"), Cyr(U'м', U"m"), Cyr(U'н', U"n"), Cyr(U'о', U"o"), Cyr(U'п', U"p"), Cyr(U'р', U"r"),
    Cyr(U'с', U"s"), Cyr(U'т', U"t"), Cyr(U'у', U"y"), Cyr(U'ф', U"f"), Cyr(U'х', U"x"), Cyr(U'ц', U"%"),
    Cyr(U'ч', U"j"), Cyr(U'ш', U"q"), Cyr(U'щ', U"w"), Cyr(U'ъ', U"|"), Cyr(U'ы', U"&"), Cyr(U'ь', U"~"),
    With(U'э', U"Э", Small), Cyr(U'ю', U"u"), Cyr(U'я', U"}"), With(U'ѐ', U"е", Grave), With(U'ё', U"е", Diaeresis),
    With(U'ѓ', U"г", Acute), With(U'є', U"э", Mirrored), CyrLatin(U'ѕ', U"s"), CyrLatin(U'і', U"i"),
    With(U'ї', U"і", Diaeresis), CyrLatin(U'ј', U"j"), As(U'љ', U"ль"), As(U'њ', U"нь"), As(U'ћ', U"ħ"),
    With(U'ќ', U"к", Acute), With(U'ѝ', U"и", Grave), With(U'ў', U"у", Breve),
    Barred(U'Ґ', U"Г", {BarFrom::InkRight, -0.5f, -12, -0.5f, -15.5f}),
    Barred(U'ґ', U"г", {BarFrom::InkRight, -0.5f, -5, -0.5f, -8.5f}),
    // General punctuation
    As(0x2000, U" "), As(0x2001, U" "), As(0x2002, U" "), As(0x2003, U" "), As(0x2004, U" "), As(0x2005, U" "),
    As(0x2006, U" "), As(0x2007, U" "), As(0x2008, U" "), As(0x2009, U" "), As(0x200A, U" "), As(0x200B, U""),
    As(0x200C, U""), As(0x200D, U""), As(0x200E, U""), As(0x200F, U""), As(U'‐', U"-"), As(U'‑', U"-"), As(U'‒', U"-"),
    As(U'–', U"-"), As(U'—', U"-"), As(U'―', U"-"), As(U'‘', U"'"), As(U'’', U"'"), As(U'‚', U","), As(U'‛', U"'"),
    As(U'“', U"\""), As(U'”', U"\""), As(U'„', U",,"), As(U'‟', U"\""), As(U'•', U"·"), As(U'․', U"."), As(U'‥', U".."),
    As(U'…', U"..."), As(U'‧', U"·"), As(0x2028, U" "), As(0x2029, U" "), As(0x202F, U" "), As(U'′', U"'"),
    As(U'″', U"\""), As(U'‹', U"<"), As(U'›', U">"), As(U'‼', U"!!"), As(U'⁄', U"/"), As(0x205F, U" "), As(0x2060, U""),
    With(U'⁰', U"0", Superior), With(U'⁴', U"4", Superior), With(U'⁵', U"5", Superior), With(U'⁶', U"6", Superior),
    With(U'⁷', U"7", Superior), With(U'⁸', U"8", Superior), With(U'⁹', U"9", Superior),
    Barred(U'€', U"C", {kInkL, -2.5f, -3.5f, 8, -3.5f}, {kInkL, -2.5f, 0.5f, 8, 0.5f}), As(U'™', U"TM"),
    Greek(0x2126, U"X"),  // ohm sign
    // Mathematical operators
    Greek(0x2206, U"D"), Greek(U'∏', U"P"), Greek(U'∑', U"R"), As(U'−', U"-"), As(U'∕', U"/"), As(U'∗', U"*"),
    As(U'∙', U"·"), As(U'∣', U"|"), As(U'∶', U":"), As(U'∼', U"~"), As(0xFEFF, U""),  // byte order mark
};

// Runs in the compiler, through the static_assert below, so the check costs nothing when the
// program runs. It takes two tests because is_sorted with a plain less-than accepts equal
// neighbours: codes 5, 5, 7 pass the first test and are caught by the second.
constexpr bool Sorted() {
  return std::is_sorted(std::begin(kTable), std::end(kTable),
                        [](const CharRecipe& a, const CharRecipe& b) { return a.code < b.code; }) &&
         std::adjacent_find(std::begin(kTable), std::end(kTable), [](const CharRecipe& a, const CharRecipe& b) {
           // Comparing neighbours is enough to find a repeated code, because the test before it
           // has shown the rows to be in order and equal codes then stand side by side. If that
           // test fails, && skips this one.
           return a.code == b.code;
         }) == std::end(kTable);
}
// Without this a misplaced row would compile and then be missed by the binary search in RecipeFor,
// for some codes and not for others. A repeated code would leave its second row unreachable by
// lookup, while AllRecipes would still list both.
static_assert(Sorted(), "the table is looked up by halves: keep it in order of code, each code once");

}  // namespace

// Gives the row for a code, or null when the table has none; callers must test for that before
// using it, and must not confuse it with a row whose parts are empty. The pointer leads into the
// constant table, so it stays valid for the whole run and is not to be deleted.
const CharRecipe* RecipeFor(char32_t code) {
  const CharRecipe* end = std::end(kTable);
  // Finds the first row whose code is not less than the one asked for, halving the range at each
  // step. The comparison takes a row on the left and a bare code on the right, the order
  // lower_bound calls it in, so no recipe has to be made up for the search.
  const CharRecipe* r =
      std::lower_bound(std::begin(kTable), end, code, [](const CharRecipe& e, char32_t c) { return e.code < c; });
  // The row found may be a later one. For U+00A4, which has no row, the search stops at ¥, U+00A5,
  // and the codes differ, so the answer is null. For a code past the last row, U+FEFF, it returns
  // end, which must be tested first because there is no row there to read.
  return r != end && r->code == code ? r : nullptr;
}

// The same rows that RecipeFor searches, in order of code, without a copy: the span refers to the
// constant table and stays valid for the whole run. Characters without a row, such as the
// printable ASCII ones, are not in it, so it is no full list of what can be drawn.
std::span<const CharRecipe> AllRecipes() { return kTable; }
