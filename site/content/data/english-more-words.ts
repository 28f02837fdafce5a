// English words, second list, in alphabetical order (863).
import { listOf } from "./list-of";

export const ENGLISH_MORE_WORDS: readonly string[] = listOf(`
able about above across act action add address admit after again against age agency agent ago agree
ahead air allow almost alone along already although always among amount analysis animal another
answer anyone anything appear apply approach area argue arm around arrive art article artist ask
assume attack attention audience author authority available avoid away baby bad bag ball bank bar
base basic beat beautiful become bed before begin behind believe benefit best better between beyond
big bill bit black blood blue board body book born both box boy break bring brother budget build
building business buy call camera campaign cancer candidate capital car card care career carry case
catch cause cell center central century certain chair challenge chance change character charge check
child choice choose church citizen city civil claim class clear clearly close coach cold collection
college color common community company compare computer concern condition conference consider
consumer contain continue control cost could country couple course court cover create crime cultural
culture cup current customer cut dark data daughter dead deal death debate decade decide decision
deep defense degree democrat describe design despite detail determine develop development die
difference different difficult dinner direction director discover discuss discussion disease doctor
dog door down draw dream drive drop drug during each early east easy eat economic economy edge
education effect effort eight either election else employee end energy enjoy enough enter entire
environment especially establish evening event ever every everybody everyone everything evidence
exactly example executive exist expect experience expert explain eye face fact factor fail family
far fast father fear federal feel feeling few field fight figure fill film final finally financial
find fine finger finish fire firm fish five floor fly focus follow food foot force foreign forget
former forward four free friend front full fund future game garden general generation get girl glass
goal great green ground group grow growth guess gun guy hair hand hang happen happy hard head health
hear heart heat heavy help here herself high himself history hit hold home hope hospital hot hotel
hour house however huge human hundred husband idea identify image imagine impact important improve
include including increase indeed indicate individual industry information inside instead
institution interest interesting international interview investment involve issue item itself job
join just keep key kid kill kind kitchen know knowledge land language large last late later laugh
law lawyer lay lead leader learn least leave left leg legal less let level lie life light likely
line list listen little live local long lose loss lot love low machine magazine main maintain major
majority manage management manager many market marriage material matter may maybe mean measure media
medical meet meeting member memory mention message method middle might military million mind minute
miss mission model modern moment money month more morning most mother mouth move movement movie much
music must myself name nation national natural nature near nearly necessary need network never news
newspaper next nice night none nor north note nothing notice number occur off offer officer official
often oil old once only onto open operation opportunity option others our outside own owner pain
painting paper parent part participant particular particularly partner party pass past patient
pattern pay peace per perform performance perhaps period person personal phone physical pick picture
piece place plan plant play player point police policy political politics poor popular population
position positive possible power practice prepare present president pressure pretty prevent price
private probably problem process produce product production professional professor program project
property protect prove provide pull purpose push put quality question quickly quite race radio raise
range rate rather reach read ready real reality realize really reason receive recent recently
recognize red reduce reflect region relate relationship religious remain remember remove represent
require research resource respond response rest result return reveal rich right rise risk road rock
role room rule run safe same save scene school science score sea season seat second section security
seek seem sell send senior sense series serious serve service set seven several shake share short
shot should shoulder show side sign significant similar simple simply since sing single sister sit
site situation six size skill skin small smile social society soldier somebody someone something
sometimes son song soon sort sound source south southern space speak special specific speech spend
sport spring staff stage stand standard star start state statement station stay step still stock
stop store story strategy street strong structure student study stuff style subject success
successful such suddenly suffer suggest summer support sure surface system take talk task tax teach
teacher team technology television tell ten tend term test thank theory thing those though thought
thousand threat three through throughout throw thus today together tonight too top total tough
toward town trade traditional training travel treat treatment tree trial trip trouble true truth try
turn type under understand unit until upon usually value various very victim view violence visit
voice vote wait walk wall war watch water weapon wear week weight west western whatever where
whether while white whole whom whose why wide wife win wind window wish within without woman wonder
word worker world worry write writer wrong yard yeah yes yet young yourself
`);
