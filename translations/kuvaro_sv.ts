<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Spelet Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Spelets mål: fyll ringen runt markören med de flygande figurerna.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with flying figures</source>
        <translation>Fyll ringen runt markören med flygande figurer</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Kuvaros utvecklare</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro är ett pusselspel i tre dimensioner. Figurer av fyra block flyger in en i taget från de fyra sidorna av en kvadratisk spelplan. Du styr aldrig en figur: du flyttar i stället hela högen, så att figuren möter den där du vill.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Fyll de åtta rutorna runt markören så skärs ringen ut, högen sluter sig och de borttagna blocken räknas som din bonus. Ett spel slutar när en ny figur träffar högen redan i sitt första steg; de bästa resultaten sparas i en tabell.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Piltangenterna flyttar högen, mellanslag vrider den flygande figuren</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H visar hur man spelar: de fyra reglerna, med bilder som spelet ritar självt</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G visar konturen av var den flygande figuren stannar</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Dra med musen för att vrida vyn</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Fyra kulor på spelplanen startar ett nytt spel, en demonstration, rutan Om eller avslutar</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P pausar spelet, liksom att byta till ett annat program; pausskylten listar tangenterna</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Varje flytt, vridning, landning och utskuren ring har ett eget kort ljud; M stänger av eller slår på ljudet, och valet sparas</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S visar ställningen ovanför spelplanen: bonusen, speltiden och den bästa bonusen</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 spelar i helskärm; F11 igen eller Esc ger tillbaka fönstret</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Högen med sin markör, en inflygande figur och de fyra menykulorna</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Den första utgåvan: spelet, dess resultattabell och paket för skrivbordet.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, öppnar inställningarna: alla val i ett fönster, volymen, en egen tangent för varje handling och en markör med hög kontrast som syns för alla sorters färgseende</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- och + sänker eller höjer volymen</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Även en handkontroll spelar det, från första figuren till spelets slut och dess resultattabell</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: dina val gäller bara den här körningen: det finns ingen hemmapp att spara dem i</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: dina val gäller bara den här körningen: en annan användare kan ändra %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: dina val gäller bara den här körningen: %1 är en länk som tillhör en annan användare eller pekar på en annan användares fil</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: dina val gäller bara den här körningen: %1 är över 64 KiB, för stor för att vara spelets, och lämnas som den är</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: dina val gäller bara den här körningen: att spara dem skulle göra %1 större än 64 KiB, för stor för att vara spelets, så den lämnas som den är</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: en annan kopia av spelet höll på att spara dina val i %1; din ändring sparas med nästa</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: kan inte spara dina val i %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Starta utan ljud den här gången; M slår på det igen.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: ett pusselspel i 3D. Flytta högen så att de flygande figurerna fyller ringen
runt markören. De bästa resultaten sparas i stat.txt bredvid programmet eller,
för ett installerat spel, i ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova ”%1 --help” för mer information.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Användning: %1 [flaggor]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Spela upp inspelningen FIL enligt reglerna utan fönster och skriv ut den bonus och de sekunder den ger.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FIL</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Pusselspel</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Fyll ringen runt markören med de flygande figurerna</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>pussel;block;3D;ring;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Spelet är slut! Du får %n bonuspoäng. Tryck på OK för att fortsätta.</numerusform>
            <numerusform>Spelet är slut! Du får %n bonuspoäng. Tryck på OK för att fortsätta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Åtkomst till filen nekad</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In/ut-fel %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” är inte ett giltigt heltal</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: det här spelet kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 är ingen historik för den här versionen av spelet och lämnas som den är</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: inspelningen av det här spelet går inte att spela upp; den sparas ändå</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Fyll de åtta rutorna runt &lt;b&gt;markören&lt;/b&gt;, det lilla blocket mitt på spelplanen, med de flygande figurerna. En full ring skärs ut ur spelplanen, och varje utskuret block ökar din &lt;b&gt;bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Figurerna flyger in längs mittfilerna, från de fyra sidorna i tur och ordning&lt;/b&gt;: från höger, uppifrån, nerifrån och från vänster, en ruta per kvarts sekund. Du styr aldrig en figur: du flyttar högen så att figuren möter den där du vill.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. En figur stannar vid det första block den skulle krocka med&lt;/b&gt; och blir en del av högen. Block som den bara passerar bredvid stoppar den inte. Med &lt;b&gt;G&lt;/b&gt; visar spelet konturen av var den flygande figuren stannar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Varje flytt för också den flygande figuren ett steg framåt.&lt;/b&gt; Piltangenterna flyttar hela högen, markören inräknad, en ruta; en flytt vägras när högen rör kanten den rör sig mot eller skulle krocka med figuren. &lt;b&gt;Mellanslag&lt;/b&gt; vrider figuren ett kvarts varv.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Efter fler än 20 flyttar flyttas ett block nära markören&lt;/b&gt;: ett tas bort och ett annat släpps slumpvis nära markören. Flytta med eftertanke.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>När de åtta rutorna runt markören är fulla (eller bandet två rutor längre ut rymmer exakt 16 block) skärs de två raderna och de två kolumnerna genom ringen ut, och högen sluter sig mot markören. Varje block i de hela linjerna räknas, inte bara ringen: här ringen och ett block långt under den i dess kolumn. Ett spel slutar när en ny figur träffar högen redan i sitt första steg, så håll filerna där figurerna kommer in fria.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Piltangenter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>flyttar högen och markören en ruta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mellanslag&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>vrider den flygande figuren</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>paus, med tangenterna på spelplanen</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>det här fönstret</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>landningshjälpen: var figuren stannar</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>ställningen: bonus, tid och bästa bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>ljud av eller på</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>helskärm, och tillbaka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>ett nytt spel</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Om, med de bästa resultaten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>avsluta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>vrider vyn</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kulor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nytt, Demo, Om och Avsluta; demon visar hur en ring fylls</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Målet</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Fyra regler</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>I luften, med hjälpen</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Stannad vid första blocket</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Före uppåtpilen</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Efter: högen en ruta upp, figuren ett steg fram</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>En ring och dess bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>En ring som snart är full</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Utskuren: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>volymen ner eller upp</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>inställningar: alla val, volymen och egna tangenter</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Reserverad för spelet: %1 startar ett nytt spel.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Reserverad för spelet: %1 avslutar.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Reserverad för spelet: %1 öppnar Om.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Reserverad för spelet: %1 hör till spelet.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 ensam är ingen speltangent: håll den nere tillsammans med en annan tangent.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Den här tangenten skriver inget som spelet kan namnge: välj en annan.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Upptagen: %1 är tangenten för ”%2”.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Upptagen: %1 är redan tillagd för ”%2”.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Reserverad för spelet: %1 öppnar inställningarna.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Reserverad för spelet: %1 ändrar volymen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Ingen OpenGL-kontext kan skapas för huvudfönstret</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Det här är ett nytt rekord</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Skriv in ditt namn på topplistan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Inmatning</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: tangenterna    H: så spelar du</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volym %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>flytta högen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellanslag</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>vrid figuren</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>spela vidare</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>så spelar du</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>landningshjälp</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>score</source>
        <translation>ställning</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>helskärm</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nytt spel</translation>
    </message>
    <message>
        <source>about</source>
        <translation>om</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>avsluta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>inställningar</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Styrkors</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Spak</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>flyttar den också</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>inte en läsbar BMP-bild</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>filen hittades inte</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>inte en läsbar BMP-bild: dess bildpunkter tar slut för tidigt</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>bildstorleken %1 går inte att använda</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Högen åt vänster</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Högen uppåt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Högen åt höger</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Högen nedåt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ner</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Vrid figuren</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellanslag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Ljud på eller av</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Visa ställningen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Landningshjälp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>ReplayCheck</name>
    <message>
        <source>not a Kuvaro replay</source>
        <translation>ingen Kuvaro-inspelning</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>inspelningen är avklippt</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>filen är för stor för att vara en inspelning</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>inspelningen skrevs av en nyare version av Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>inspelningen följer regler som den här versionen av Kuvaro inte spelar</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>inspelningen är skadad eller har redigerats</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>inspelningen ger inte det resultat den anger</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, sekunder %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tid %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Rekord %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>standardvärdet: WAYLAND_DISPLAY är inte satt</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR är inte satt</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>ingen kompositör på WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-skärmen %1 går inte att nå (från -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>ingen X-skärm är satt (DISPLAY är tom)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-skärmen %1 går inte att nå (från DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>ingen sådan insticksmodul (Qt har: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>den kunde inte starta</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>plattformen ”%1”: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: kan inte visa spelet: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>plattformen ”%1” visar inga fönster</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>plattformen ”%1”: ingen OpenGL på den plattformen</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Kan inte visa spelet: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Tryck på en tangent…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volym</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Visa &amp;ställningen</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>La&amp;ndningshjälp</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Markör med hög kontrast</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Egna tangenter</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Systemets</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Från nästa start talar spelet systemets språk.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Från nästa start talar spelet %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Handling&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spelets tangent&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Din tangent&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Din tangent för %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 tillagd för ”%2”.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>”%1” har bara sin egen tangent.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Alla val är tillbaka som spelet först hade dem.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Klicka på ett fält under ”Din tangent” och sedan på tangenten. Backsteg där tar bort den.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Spel&amp;kontroller</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Sp&amp;råk</translation>
    </message>
</context>
</TS>
