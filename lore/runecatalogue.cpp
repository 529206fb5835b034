/*
 * Holds each rune's name, upright text and, where it has them, reversed and merkstave texts as
 * constant char16_t arrays, each with a compile-time check of its length. The Runes table gathers
 * them, one row per rune in rune-number order, together with the rune's FacingGroup. Compile-time
 * checks keep the names strictly ascending and the blank rune at BlankRune. The Load functions
 * copy one column of that table into the matching 1-based Lore table through fill, and
 * RuneFacingGroup reads the facing column. The Lore tables then hold views into the arrays here.
 */
#include "lore/lore.h"
#include "lore/statictext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace stavemere {
namespace {

using statictext::join;
using statictext::text;

// 1 Algiz
constexpr char16_t AlgizUpright[] =
    u"Algiz is the rune of protection. It stands as a shield against evil and harm, warding "
    u"off those who would do you wrong and keeping you safe from dangers. It also speaks of "
    u"reaching the goals you have set yourself for the present and of finding contentment in "
    u"them. Algiz is a wholly favourable rune.";
// Each size check pins the length text() reports for the array just above it. An edit that changes
// the wording's length stops the build until the number here is updated, so no text changes length
// unnoticed.
static_assert(text(AlgizUpright).size() == 299);
// Algiz's row names this one array in both its reversed and its merkstave column, so for rune 1
// both Lore tables show the same text object.
constexpr char16_t AlgizReversed[] =
    u"You are vulnerable now. Beware of hidden traps, and strengthen your own defences.";
static_assert(text(AlgizReversed).size() == 81);

// 2 Ansuz
constexpr char16_t AnsuzUpright[] =
    u"Ansuz is the god rune, the rune of the deity. It speaks of divine and spiritual "
    u"communication, of messages received through intuition and of a growing awareness of the "
    u"world around you. Justice is with you. Often it points to wisdom that comes from a "
    u"teacher or mentor, someone whose advice deserves to be heard and heeded. Listen closely "
    u"to what is said to you now, for it may guide your next step.";
static_assert(text(AnsuzUpright).size() == 399);
// Rune 2's reversed text is also its merkstave text, because the Ansuz row names this array twice.
constexpr char16_t AnsuzReversed[] =
    u"Beware of malicious advice and trickery, for someone may be trying to mislead you. It "
    u"is wiser to seek a second opinion before acting. Communication fails and messages go "
    u"astray, and you may feel cut off from your inner self. Beside negative runes, Ansuz can "
    u"point to a student who learns a lot but never applies what was learned.";
static_assert(text(AnsuzReversed).size() == 330);

// 3 Berkano
constexpr char16_t BerkanoUpright[] =
    u"Berkano is the birch. It brings growth in relationships, within the family and in "
    u"fertility, and it asks for patience. It marks new beginnings and a time of "
    u"purification. Berkano is a female rune, and it may speak of nurturing a child or of "
    u"tending a new business as it grows.";
static_assert(text(BerkanoUpright).size() == 276);
// As with Algiz and Ansuz, Berkano's row uses this array for both reversed and merkstave, so its
// two meanings are one object with one data pointer.
constexpr char16_t BerkanoReversed[] =
    u"Trouble within the family or at home is indicated. This trouble is only temporary "
    u"unless Berkano lies beside a negative rune. It may also point to friction between a "
    u"mother and her child that needs careful attention.";
static_assert(text(BerkanoReversed).size() == 216);

// 4 Blank
constexpr char16_t BlankUpright[] =
    u"The blank rune stands for fate and destiny, for the will of the gods that no one can "
    u"bend. It may bring the very best or the very worst, for it covers both extremes of good "
    u"and evil. It is also called Wyrd, after the three Norns who spin the threads of fate "
    u"and bind them to the past, the present and the future. When the blank rune appears, "
    u"events are at work that cannot be avoided and must be faced. It may also mean that "
    u"something is being kept secret from you, and that the answer to your question is not "
    u"yet meant to be known. Accept what comes and trust that its purpose will become clear "
    u"in time.";
// The blank rune, rune 4 (BlankRune), has only this upright text. Its row holds NoText in both the
// reversed and the merkstave column, and its facing group is Blank.
static_assert(text(BlankUpright).size() == 604);

// 5 Dagaz
constexpr char16_t DagazUpright[] =
    u"Dagaz is the day rune. It marks a short cycle, the span from one dawn to the next, and "
    u"speaks of clarity and enlightenment as light breaks through the darkness. Every new day "
    u"brings its own opportunities, and this rune urges you to see them and seize them. The "
    u"time is right for understanding what has been hidden up until now.";
static_assert(text(DagazUpright).size() == 327);
// Dagaz is TwoWay and its row has NoText as reversed text, so this array fills only the merkstave
// column of rune 5.
constexpr char16_t DagazMerkstave[] =
    u"Matters come full circle. Dagaz may also point to a feeling of hopelessness.";
static_assert(text(DagazMerkstave).size() == 76);

// 6 Ehwas
constexpr char16_t EhwasUpright[] =
    u"Ehwas is the horse. It signals change and movement: a relocation, a journey or a new "
    u"means of travel. You may feel restless and eager to be on your way. This rune also "
    u"warns against hasty decisions, so think carefully before you act.";
static_assert(text(EhwasUpright).size() == 233);
// Ehwas, rune 6, reads the same reversed and merkstave, so this one array fills both columns.
constexpr char16_t EhwasReversed[] =
    u"Beware of false friends. A break-up may be near, and you may feel restless and "
    u"confined, as if you cannot move forward. Keep a cool head and do not act out of anger.";
static_assert(text(EhwasReversed).size() == 165);

// 7 Eihwas
constexpr char16_t EihwasUpright[] =
    u"Eihwas is the yew, the evergreen tree of endurance. It is a favourable omen to go ahead "
    u"with your plans. Your intuition grows stronger and you are able to make good decisions. "
    u"The rune also speaks of having no fear of death, for death here is only a "
    u"transformation, an end that opens the way to something new. Trust yourself and move "
    u"forwards.";
static_assert(text(EihwasUpright).size() == 343);
// Eihwas, rune 7, also shares this array between its reversed and merkstave columns.
constexpr char16_t EihwasReversed[] =
    u"This is a bad time. Confusion clouds your judgement and leads to wrong decisions, and "
    u"what you have built may fall. Do not give in to weakness, but hold firm until the time "
    u"passes.";
static_assert(text(EihwasReversed).size() == 180);

// 8 Fehu
constexpr char16_t FehuUprightFirst[] =
    u"Fehu stands for cattle, and through them for livelihood and wealth. It points to "
    u"material gains and to new financial opportunities now opening before you. Wealth that "
    u"is gained should be shared, for generosity keeps fortune flowing. This is a good time "
    u"to trade, to buy and sell, and to invest in what will grow. Fehu is a rune of success "
    u"that has been earned. ";
// The first paragraph of Fehu's upright text. It reaches the table only through the joined
// FehuUpright below.
static_assert(text(FehuUprightFirst).size() == 361);
// The second paragraph. Its length, 235, is part of the sum checked for FehuUpright.
constexpr char16_t FehuUprightSecond[] =
    u"Fehu also speaks of intuition, knowledge and focus, the inner riches that guide the "
    u"outer ones. It is linked to a deity of fertility and abundance. This is a powerful "
    u"rune, and it is not one to be taken lightly when it falls in a cast.";
static_assert(text(FehuUprightSecond).size() == 235);
// The second paragraph starts on a new, indented line.
constexpr auto FehuUpright = join(FehuUprightFirst, u"\r\n\t", FehuUprightSecond);
// Worked length: 361 for the first paragraph, 3 for the separator's carriage return, line feed and
// tab, and 235 for the second, so 361 + 3 + 235 = 599. A change to either part or to the separator
// must be matched here.
static_assert(text(FehuUpright).size() == 599);
// Fehu is the first rune whose reversed and merkstave texts are separate arrays, so rune 8's two
// Lore entries differ both in wording and in data pointer.
constexpr char16_t FehuReversed[] =
    u"When Fehu is reversed it points to stagnation, infertility, loss or failure. Beside a "
    u"positive rune it means a delay, but beside a negative one it is better to abandon the "
    u"project.";
static_assert(text(FehuReversed).size() == 180);
// The reversed wording, naming the facing it is read for.
constexpr char16_t FehuMerkstave[] =
    u"When Fehu is merkstaved it points to stagnation, infertility, loss or failure. Beside a "
    u"positive rune it means a delay, but beside a negative one it is better to abandon the "
    u"project.";
// 182 is the reversed text's 180 plus two. "merkstaved" has ten letters and "reversed" has eight,
// and the rest of the wording is identical.
static_assert(text(FehuMerkstave).size() == 182);

// 9 Gebo
constexpr char16_t GeboUpright[] =
    u"Gebo is the rune of exchange and gifts. It stands for strong bonds between people, "
    u"whether in love, friendship or partnership, and for the balance of giving and "
    u"receiving. A gift given freely will be returned threefold. Gebo is a good omen for a "
    u"new business venture or a new personal tie. It can also bring relief after a hard time "
    u"and speaks of divine healing. Be generous and open, and you shall receive in equal "
    u"measure.";
static_assert(text(GeboUpright).size() == 424);
// Gebo is TwoWay, so only its merkstave column takes text; its reversed column is NoText.
constexpr char16_t GeboMerkstave[] =
    u"Loneliness may trouble you. You may be sacrificing too much of yourself for others, or "
    u"growing too dependent upon them for help.";
static_assert(text(GeboMerkstave).size() == 128);

// 10 Hagalaz
constexpr char16_t HagalazUpright[] =
    u"Hagalaz is hail, the frozen storm that falls without warning. It signals the "
    u"destruction of order and events that are beyond your control, and it often brings "
    u"delays. Plans may be disrupted and what seemed secure may be torn apart. Hagalaz is a "
    u"negative omen, yet the hail melts into water that feeds the earth, and so the rune "
    u"turns positive once balance is restored. Weather the storm with patience, and what it "
    u"destroys will make room for new growth.";
static_assert(text(HagalazUpright).size() == 453);
// Rune 10, Hagalaz, is TwoWay as well, and this array fills its merkstave column alone.
constexpr char16_t HagalazMerkstave[] =
    u"Hagalaz warns of natural disaster or catastrophe. It may bring pain, suffering and deep "
    u"disillusionment.";
static_assert(text(HagalazMerkstave).size() == 104);

// 11 Ingwaz
constexpr char16_t IngwazUpright[] =
    u"Ingwaz is the rune of fertility. It brings harmony to the family and may announce a "
    u"wedding or a birth, and it also stands for fertile ideas. Ingwaz is the completion rune "
    u"and is always good: one phase ends so that new beginnings can follow. Your energy has "
    u"been gathered and channelled towards a goal, like a seed waiting to be released when "
    u"the time is right.";
static_assert(text(IngwazUpright).size() == 361);
// Ingwaz's row holds NoText as reversed and this array as merkstave, with ThreeWay as its facing
// group.
constexpr char16_t IngwazMerkstave[] =
    u"You face hard labour, and movement that brings no result, however much time and effort "
    u"you put in. Ingwaz may also mean impotence.";
static_assert(text(IngwazMerkstave).size() == 130);

// 12 Isa
constexpr char16_t IsaUpright[] =
    u"Isa is ice. There will be no immediate change, and you may find yourself facing "
    u"stagnation and boredom while everything seems frozen in place. Yet better times will "
    u"come if you persist and do not give up. Do not try to force matters now. Ice can also "
    u"be treacherous, and Isa calls for awareness of all the dangers around you. Use this "
    u"quiet time for concentration and reflection, gathering your strength for the thaw that "
    u"will surely follow.";
static_assert(text(IsaUpright).size() == 441);
// Isa is TwoWay: its merkstave column names this array and its reversed column holds NoText.
constexpr char16_t IsaMerkstave[] =
    u"Expect dullness. This is a time of deceit and treachery, so trust no one lightly.";
static_assert(text(IsaMerkstave).size() == 81);

// 13 Jera
constexpr char16_t JeraUpright[] =
    u"Jera is the harvest. You will reap what you have sown, for good or ill. Change comes "
    u"gradually, as the seasons turn, and it cannot be hurried. Jera speaks of fertility and "
    u"of a new life, and it marks the end of a full cycle, when the work of the year is "
    u"gathered in. Steady and patient effort now brings its reward.";
static_assert(text(JeraUpright).size() == 315);
// Jera, rune 13, is TwoWay, and this array fills only its merkstave column.
constexpr char16_t JeraMerkstave[] =
    u"Sudden setbacks may occur without warning. This is a bad time to start anything new.";
static_assert(text(JeraMerkstave).size() == 84);

// 14 Kenaz
constexpr char16_t KenazUpright[] =
    u"Kenaz is fire, and the torch that lights the dark. Hidden knowledge is brought to light "
    u"and things that were obscure become clear. Relationships improve, and the rune also "
    u"speaks of fertility and of an artistic temperament that seeks expression. Now is a good "
    u"time to begin creative work. Better times are ahead, lit by the warm glow of the torch.";
static_assert(text(KenazUpright).size() == 347);
// Kenaz's row names this array for both reversed and merkstave.
constexpr char16_t KenazReversed[] =
    u"Kenaz now warns of isolation, or of information that is being kept hidden from you. A "
    u"loss in a relationship may be looming over you. Whether that loss proves temporary or "
    u"lasting depends largely on the rune that lies beside it.";
static_assert(text(KenazReversed).size() == 228);

// 15 Laguz
constexpr char16_t LaguzUpright[] =
    u"Laguz is water, the rune of intuitive knowledge that flows beneath the surface. It "
    u"speaks of psychic ability and of trusting the voice within. It is also the rune of "
    u"craftsmen, who may be moody but gifted. Self-doubt may hold you back, but you can "
    u"overcome it. Trust your dreams and feelings, for they will guide you. Laguz stands for "
    u"fertility as well, and it may point to the most important woman in a man\u2019s life, "
    u"whether a mother, wife or daughter.";
static_assert(text(LaguzUpright).size() == 451);
// Laguz's reversed text, which is also used as its merkstave text.
constexpr char16_t LaguzReversed[] =
    u"Laguz now warns of stagnation and of a lack of creativity. For a male querent it can "
    u"mean betrayal by a woman; for a female querent it can mean distrust of one\u2019s own "
    u"intuition. In either case it is best to leave the situation at once, before it can do "
    u"you any more harm. Do not look back.";
static_assert(text(LaguzReversed).size() == 288);

// 16 Mannaz
constexpr char16_t MannazUpright[] =
    u"Mannaz is man, both as an individual and as a race. It speaks of mutual dependence and "
    u"of easy cooperation with those around you, for no one stands entirely alone. Social "
    u"experience brings its rewards, and it is through giving yourself to society that you "
    u"find your place in it. Welcome the help of others.";
static_assert(text(MannazUpright).size() == 306);
// Mannaz, rune 16, shares this array across its reversed and merkstave columns.
constexpr char16_t MannazReversed[] =
    u"Nobody can help you now. You feel cut off from family and friends, and selfishness may "
    u"be the cause. Beware of depression, and reach out to others even when it is difficult.";
static_assert(text(MannazReversed).size() == 173);

// 17 Nauthiz
constexpr char16_t NauthizUpright[] =
    u"Nauthiz is need. It is a negative omen that warns of trouble and friction to come. You "
    u"may get what you want, only to find it isn\u2019t what you need. The rune calls upon "
    u"you to overcome the mental obstacles in your path. Be patient, and use this time to "
    u"discover what matters to you.";
static_assert(text(NauthizUpright).size() == 280);
// Nauthiz uses this one text for both the reversed and the merkstave facing.
constexpr char16_t NauthizReversed[] =
    u"You are on the wrong track. Beside a negative rune, Nauthiz points to failure; beside a "
    u"positive one, success will come, but only at a high cost. Stop now and think.";
static_assert(text(NauthizReversed).size() == 165);

// 18 Othala
constexpr char16_t OthalaUpright[] =
    u"Othala is the rune of inheritance, whether of knowledge, a house, land or traits passed "
    u"down in the family. It is a domestic rune and speaks of wealth on a large scale. Help "
    u"may come from elders or from organisations that have your interests at heart. What you "
    u"receive from those before you is a base to build on.";
static_assert(text(OthalaUpright).size() == 313);
// Othala's reversed text, named in its merkstave column too.
constexpr char16_t OthalaReversed[] =
    u"Delays are likely, and help that was promised may be withdrawn. An expected inheritance "
    u"may not be received, and in the worst case Othala may even point to homelessness. Take "
    u"stock of your situation now, before you lose what you have. Guard your home and your "
    u"family, and do not count on outside help.";
static_assert(text(OthalaReversed).size() == 301);

// 19 Perthro
constexpr char16_t PerthroUpright[] =
    u"Perthro brings a sudden stroke of luck. What was lost may be found, and gain may come "
    u"when you least expect it. It encourages venturing into new ground and taking a hand in "
    u"shaping your destiny. Perthro also speaks of birth and of occult awareness. Something "
    u"hidden may come to light, for this is the rune of secrets and of the mysteries of fate. "
    u"Take your chance now.";
static_assert(text(PerthroUpright).size() == 368);
// Perthro's reversed text. Its merkstave column names the separate PerthroMerkstave array below.
constexpr char16_t PerthroReversed[] =
    u"Only rarely does Perthro point to death. More often it signals sexual incompatibility "
    u"or a wrong occult practice, and it may also mean stagnation. Look honestly at where you "
    u"stand.";
static_assert(text(PerthroReversed).size() == 180);
// Same wording as the reversed text, but a text of its own.
constexpr char16_t PerthroMerkstave[] =
    u"Only rarely does Perthro point to death. More often it signals sexual incompatibility "
    u"or a wrong occult practice, and it may also mean stagnation. Look honestly at where you "
    u"stand.";
// The wording and the length, 180, are the same, but the array is distinct. Rune 19's
// ReversedMeanings and MerkstaveMeanings entries therefore compare equal as text while their data
// pointers differ, unlike the runes whose row names one array twice.
static_assert(text(PerthroMerkstave).size() == 180);

// 20 Raidho
constexpr char16_t RaidhoUpright[] =
    u"Raidho is the wheel of life, turning through its cycles. It is the rune of travel, both "
    u"out in the world and within yourself, and it speaks of progress towards material and "
    u"spiritual goals alike. A journey may end in a happy reunion with the people you love. "
    u"It may also signal a change of direction, perhaps even a change of profession. Follow "
    u"the road wherever it leads, and you will arrive where you are meant to be.";
static_assert(text(RaidhoUpright).size() == 419);
// Raidho, rune 20, uses this array for reversed and merkstave alike.
constexpr char16_t RaidhoReversed[] =
    u"Journeys and goals meet with delays. Be more communicative, for silence will only make "
    u"things worse. Travel may bring unhappiness rather than joy, so postpone any trip you "
    u"can. Watch for a loss of self-control and keep your temper in check, whatever others "
    u"may say.";
static_assert(text(RaidhoReversed).size() == 265);

// 21 Sowilo
constexpr char16_t SowiloUpright[] =
    u"Sowilo is the sun. It promises victory and a sudden change for the better. Health and "
    u"energy are high, and you may feel in contact with the divine. Sowilo is a rune of power "
    u"and radiance, lighting your way and warming all it touches. Let its light lead you to "
    u"success.";
static_assert(text(SowiloUpright).size() == 268);
// Sowilo is the last TwoWay rune: its reversed column is NoText and its merkstave column is this
// array.
constexpr char16_t SowiloMerkstave[] =
    u"Beware the wrath of God. Through gullibility you may take bad advice, so question "
    u"whatever you are told.";
static_assert(text(SowiloMerkstave).size() == 104);

// 22 Thurisaz
constexpr char16_t ThurisazUpright[] =
    u"Thurisaz is the thorn, and it is also known as the troll rune. It stands for the "
    u"extremes of life and death, the sharp edge where one turns into the other. Like a "
    u"thorn, it can protect you or stand in your way as an obstacle, and which of the two it "
    u"will be depends on how you meet it. Hardship lies ahead, but you have the inner "
    u"strength to overcome it and come out stronger. Thurisaz offers protection from your "
    u"enemies, whether they act openly or in secret. Decisions must be taken now, and they "
    u"should not be put off any longer, however difficult they may seem. Call on your "
    u"willpower, for with a firm will you can turn this time of trial into one of growth.";
// At 662, this is the longest text in the catalogue.
static_assert(text(ThurisazUpright).size() == 662);
// Thurisaz's shared reversed and merkstave text.
constexpr char16_t ThurisazReversed[] =
    u"The good times are drawing to an end. Heed the warnings you are given and do not act on "
    u"impulse, for a rash step now could cost you dearly. Wait and watch, and think hard "
    u"before you make a move.";
static_assert(text(ThurisazReversed).size() == 194);

// 23 Tiwas
constexpr char16_t TiwasUpright[] =
    u"Tiwas is the warrior. It speaks of the fight against evil and of a strong man, or of "
    u"the help that such a man will give you. A struggle for change is ahead, and with it "
    u"comes material success. Tiwas is also a rune of fertility. Have courage and stand up "
    u"for what is right, with the warrior\u2019s strength and his sense of honour.";
static_assert(text(TiwasUpright).size() == 325);
// Tiwas's row names this array in both the reversed and the merkstave columns.
constexpr char16_t TiwasReversed[] =
    u"Energy and creativity are blocked and stagnation sets in. You may be tempted to give up "
    u"a fight that might still be won. For a man, this may also point to sterility. Above "
    u"all, be patient: the blockage will pass, and your strength will come back in its own "
    u"good time.";
static_assert(text(TiwasReversed).size() == 267);

// 24 Uruz
constexpr char16_t UruzUprightFirst[] =
    u"Uruz is the aurochs, the great wild ox that once roamed the northern forests. It stands "
    u"for strength and courage and for the skills of the hunter who dared to face it. Energy "
    u"runs high, and the rune speaks of healing of body and mind. This is a time to act "
    u"boldly and to trust in your own power. ";
// The first paragraph of Uruz's upright text, used only inside the joined UruzUpright.
static_assert(text(UruzUprightFirst).size() == 296);
constexpr char16_t UruzUprightSecond[] =
    u"Uruz also brings inner strength, harmony and peace, so that your power rests on a quiet "
    u"mind. New business opportunities may come your way, and it is a good time for new "
    u"beginnings of every kind.";
static_assert(text(UruzUprightSecond).size() == 195);
// Uruz's separator is a carriage return and line feed without Fehu's tab, so its second paragraph
// starts on a new line but is not indented.
constexpr auto UruzUpright = join(UruzUprightFirst, u"\r\n", UruzUprightSecond);
// Worked length: 296, plus 2 for the line break, plus 195, gives 493.
static_assert(text(UruzUpright).size() == 493);
// Uruz's reversed text, which is also its merkstave text.
constexpr char16_t UruzReversed[] =
    u"This can point to ill health, so take great care of yourself. Depending on the rune "
    u"beside it, you should either seize the opportunities that come your way or let them "
    u"pass. Life may seem dull for a while, but this is something you can overcome with "
    u"effort and a change of habits.";
static_assert(text(UruzReversed).size() == 280);

// 25 Wunjo
constexpr char16_t WunjoUpright[] =
    u"Wunjo is the wish rune, also called the happiness rune. It brings good news, harmony "
    u"and luck. Family bonds are strong and joy fills the home. Your wishes are about to be "
    u"fulfilled, so let yourself enjoy the good things life offers. This is a time to "
    u"celebrate with those you love, and to share the happiness you find.";
static_assert(text(WunjoUpright).size() == 318);
// Wunjo, rune 25, closes the catalogue, and this array fills both its reversed and merkstave
// columns.
constexpr char16_t WunjoReversed[] =
    u"Unhappiness is indicated. A third party may cause trouble, and decisions may be "
    u"postponed again and again. Bad luck is about to change, though, so do not lose heart; "
    u"better days are coming.";
static_assert(text(WunjoReversed).size() == 189);

// An empty view. Its emptiness is what marks a missing reversed or merkstave text in the rows
// below and in the Lore tables filled from them.
constexpr std::u16string_view NoText{};

// One row of the catalogue: a rune's name and three texts as views of the arrays above, plus its
// facing group. Row i - 1 belongs to rune i.
struct RuneEntry {
    std::u16string_view name;
    std::u16string_view upright;
    std::u16string_view reversed;
    std::u16string_view merkstave;
    FacingGroup facing;
};

using enum FacingGroup;

// Where a rune reads the same reversed and merkstave, both columns name one array: the two
// tables then share the text itself, not a copy of it.
constexpr std::array<RuneEntry, RuneCount> Runes{{
    {u"Algiz", text(AlgizUpright), text(AlgizReversed), text(AlgizReversed), ThreeWay},
    {u"Ansuz", text(AnsuzUpright), text(AnsuzReversed), text(AnsuzReversed), ThreeWay},
    {u"Berkano", text(BerkanoUpright), text(BerkanoReversed), text(BerkanoReversed), ThreeWay},
    {u"Blank", text(BlankUpright), NoText, NoText, Blank},
    {u"Dagaz", text(DagazUpright), NoText, text(DagazMerkstave), TwoWay},
    {u"Ehwas", text(EhwasUpright), text(EhwasReversed), text(EhwasReversed), ThreeWay},
    {u"Eihwas", text(EihwasUpright), text(EihwasReversed), text(EihwasReversed), ThreeWay},
    {u"Fehu", text(FehuUpright), text(FehuReversed), text(FehuMerkstave), ThreeWay},
    {u"Gebo", text(GeboUpright), NoText, text(GeboMerkstave), TwoWay},
    {u"Hagalaz", text(HagalazUpright), NoText, text(HagalazMerkstave), TwoWay},
    {u"Ingwaz", text(IngwazUpright), NoText, text(IngwazMerkstave), ThreeWay},
    {u"Isa", text(IsaUpright), NoText, text(IsaMerkstave), TwoWay},
    {u"Jera", text(JeraUpright), NoText, text(JeraMerkstave), TwoWay},
    {u"Kenaz", text(KenazUpright), text(KenazReversed), text(KenazReversed), ThreeWay},
    {u"Laguz", text(LaguzUpright), text(LaguzReversed), text(LaguzReversed), ThreeWay},
    {u"Mannaz", text(MannazUpright), text(MannazReversed), text(MannazReversed), ThreeWay},
    {u"Nauthiz", text(NauthizUpright), text(NauthizReversed), text(NauthizReversed), ThreeWay},
    {u"Othala", text(OthalaUpright), text(OthalaReversed), text(OthalaReversed), ThreeWay},
    {u"Perthro", text(PerthroUpright), text(PerthroReversed), text(PerthroMerkstave), ThreeWay},
    {u"Raidho", text(RaidhoUpright), text(RaidhoReversed), text(RaidhoReversed), ThreeWay},
    {u"Sowilo", text(SowiloUpright), NoText, text(SowiloMerkstave), TwoWay},
    {u"Thurisaz", text(ThurisazUpright), text(ThurisazReversed), text(ThurisazReversed), ThreeWay},
    {u"Tiwas", text(TiwasUpright), text(TiwasReversed), text(TiwasReversed), ThreeWay},
    {u"Uruz", text(UruzUpright), text(UruzReversed), text(UruzReversed), ThreeWay},
    {u"Wunjo", text(WunjoUpright), text(WunjoReversed), text(WunjoReversed), ThreeWay},
}};

// True only when each name is strictly less than the next, compared one char16_t at a time. A
// repeated name also fails, since a name is not less than itself. Example: "Ehwas" before "Eihwas"
// holds because 'h' comes before 'i'.
constexpr bool namesAscending() {
    for (std::size_t i = 1; i < Runes.size(); ++i) {
        if (!(Runes[i - 1].name < Runes[i].name))
            return false;
    }
    return true;
}
// The rune number doubles as the picture number in every stone set, so the order is load-bearing.
static_assert(namesAscending());
// BlankRune is 4, so the blank rune lives in row 3. These two checks tie the constant to the row
// that actually holds the blank rune and to its Blank facing group.
static_assert(Runes[BlankRune - 1].name == u"Blank");
static_assert(Runes[BlankRune - 1].facing == Blank);

// Copies one column of Runes into a 1-based table. field is a pointer to a RuneEntry member, and
// for each i from 1 to 25, slot i takes that member of row i - 1, so slot 4 gets the Blank row.
// Only the views are assigned, not the characters they refer to.
template <typename Field> void fill(RuneTexts& table, Field field) {
    for (int i = RuneTexts::first; i <= RuneTexts::last; ++i)
        table[i] = Runes[static_cast<std::size_t>(i - 1)].*field;
}

} // namespace

// std::array::at checks the row. Rune 0 gives row -1, which converts to a huge size_t, and rune 26
// gives row 25; both throw std::out_of_range instead of reading past the table.
FacingGroup RuneFacingGroup(RuneIndex rune) {
    return Runes.at(static_cast<std::size_t>(rune - 1)).facing;
}

// Each Load function fills all 25 slots of its table from one column, overwriting whatever was
// there.
void LoadRuneNames(Lore& lore) {
    fill(lore.RuneNames, &RuneEntry::name);
}

// Upright texts, including the joined Fehu and Uruz texts.
void LoadRuneMeanings(Lore& lore) {
    fill(lore.RuneMeanings, &RuneEntry::upright);
}

// Reversed texts. The slots of runes whose row holds NoText stay empty.
void LoadReversedMeanings(Lore& lore) {
    fill(lore.ReversedMeanings, &RuneEntry::reversed);
}

// Merkstave texts. Only the blank rune's slot is empty, and for most ThreeWay runes the slot holds
// the very array of the reversed text.
void LoadMerkstaveMeanings(Lore& lore) {
    fill(lore.MerkstaveMeanings, &RuneEntry::merkstave);
}

} // namespace stavemere
