<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Hra Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Cíl hry: vyplnit letícími dílky obvod kolem značky.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Rekordy</translation>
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
        <translation>Vyplňte prstenec kolem značky letícími dílky</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Vývojáři hry Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro je trojrozměrná logická hra. Dílky ze čtyř kostek přilétají jeden po druhém ze čtyř stran čtvercové hrací plochy. Dílek nikdy neřídíte: místo toho posouváte celou hromadu tak, aby se s ní dílek setkal tam, kde chcete.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Vyplňte osm políček kolem značky: prstenec se vyřízne, hromada se semkne a odebrané kostky se připíšou k vašemu bonusu. Hra končí, když nový dílek narazí do hromady hned při svém prvním kroku; nejlepší výsledky se ukládají do tabulky.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Šipky posouvají hromadu, mezerník otáčí letícím dílkem</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H ukáže, jak hrát: čtyři pravidla s obrázky, které kreslí sama hra</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G obtáhne místo, kde se letící dílek zastaví</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Tažením myší se otáčí pohled</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Čtyři koule na hrací ploše spustí novou hru, ukázku, okno O hře nebo hru ukončí</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P hru pozastaví, stejně jako přepnutí do jiného programu; na tabulce pauzy je seznam kláves</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Každý posun, otočení, přistání a vyříznutý prstenec má svůj krátký zvuk; M zvuk vypne nebo zapne a volba se zapamatuje</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S ukáže skóre nad hrací plochou: bonus, čas hry a nejlepší bonus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 přepne hru na celou obrazovku; další F11 nebo Esc vrátí okno</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Hromada se značkou, přilétající dílek a čtyři koule nabídky</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>První vydání: hra, tabulka výsledků a balíčky pro pracovní prostředí.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, otevře nastavení: všechny volby v jednom okně, hlasitost, vlastní klávesu pro každou akci a vysoce kontrastní značku, která vynikne při každém typu barevného vidění</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- a + ztiší nebo zesílí zvuk</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Hrát se dá i s gamepadem, od prvního dílku až po konec hry a tabulku výsledků</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: vaše nastavení platí jen do ukončení hry: chybí domovská složka, kam je uložit</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: vaše nastavení platí jen do ukončení hry: %1 může změnit jiný uživatel</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: vaše nastavení platí jen do ukončení hry: %1 je odkaz, který patří jinému uživateli nebo vede na soubor jiného uživatele</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: vaše nastavení platí jen do ukončení hry: %1 má přes 64 KiB, na soubor hry je příliš velký, a zůstává beze změny</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: vaše nastavení platí jen do ukončení hry: jejich uložením by %1 přesáhl 64 KiB, na soubor hry příliš mnoho, a proto zůstává beze změny</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: jiná spuštěná hra právě ukládala vaše nastavení do %1; vaše změna se uloží spolu s další</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: vaše nastavení nelze uložit do %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Tentokrát spustit hru bez zvuku; M jej znovu zapne.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: trojrozměrná logická hra. Posouvejte hromadu tak, aby letící dílky
vyplnily prstenec kolem značky. Nejlepší výsledky se ukládají do stat.txt vedle
programu, u nainstalované hry do ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Podrobnosti získáte příkazem „%1 --help“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Přehrát záznam SOUBOR podle pravidel bez okna a vypsat bonus a sekundy, které dává.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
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
        <translation>Logická hra</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Vyplňte prstenec kolem značky letícími dílky</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>hlavolam;logická;kostky;dílky;3D;prstenec;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Konec hry! Získáváte %n bonusový bod. Pokračujte stisknutím OK.</numerusform>
            <numerusform>Konec hry! Získáváte %n bonusové body. Pokračujte stisknutím OK.</numerusform>
            <numerusform>Konec hry! Získáváte %n bonusových bodů. Pokračujte stisknutím OK.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Přístup k souboru odepřen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Chyba vstupu/výstupu %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: tuto hru se nepodařilo uložit do %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 není historie této verze hry a zůstává, jak je</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: záznam této hry nejde přehrát; přesto se uchová</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Vyplňte letícími dílky osm políček kolem &lt;b&gt;značky&lt;/b&gt;, malé kostky uprostřed hrací plochy. Plný prstenec se z plochy vyřízne a každá vyříznutá kostka se přičte k vašemu &lt;b&gt;bonusu&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Dílky přilétají prostředními drahami, postupně ze všech čtyř stran&lt;/b&gt;: zprava, shora, zdola a zleva, o jedno políčko každou čtvrtsekundu. Dílek nikdy neřídíte: posouváte hromadu tak, aby se s ní dílek setkal tam, kde chcete.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Dílek se zastaví u první kostky, do které by narazil,&lt;/b&gt; a stane se součástí hromady. Kostky, kolem kterých jen proletí, ho nezastaví. Klávesa &lt;b&gt;G&lt;/b&gt; obtáhne místo, kde se letící dílek zastaví.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Každý posun zároveň posune letící dílek o krok dál.&lt;/b&gt; Šipky posouvají celou hromadu i se značkou o jedno políčko; posun se neprovede, když se hromada dotýká okraje, ke kterému se pohybuje, nebo by narazila do dílku. &lt;b&gt;Mezerník&lt;/b&gt; otočí dílek o čtvrt otáčky.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Po více než 20 posunech se kostka u značky přemístí&lt;/b&gt;: jedna zmizí a jiná se náhodně objeví poblíž značky. Posouvejte s rozmyslem.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Když je osm políček kolem značky plných (nebo je v pásu dvě políčka od značky přesně 16 kostek), vyříznou se dva řádky a dva sloupce procházející prstencem a hromada se semkne ke značce. Počítá se každá kostka v celých těchto řádcích a sloupcích, nejen prstenec: zde prstenec a jedna kostka hluboko pod ním v jeho sloupci. Hra končí, když nový dílek narazí do hromady hned při svém prvním kroku, proto udržujte volné dráhy, kudy dílky přilétají.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Šipky&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>posunou hromadu i značku o políčko</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mezerník&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>otočí letící dílek</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pauza se seznamem kláves na hrací ploše</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>toto okno</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>vodítko přistání: kde se dílek zastaví</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>skóre: bonus, čas a nejlepší bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>vypnout nebo zapnout zvuk</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>celá obrazovka a zpět</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>nová hra</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>O hře, s nejlepšími výsledky</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tažení&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>otáčí pohled</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Koule&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nová hra, Ukázka, O hře a Konec; ukázka předvede vyplnění prstence</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Čtyři pravidla</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>V letu, s vodítkem</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Zastavený u první kostky</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Před šipkou nahoru</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Po ní: hromada o políčko výš, dílek o krok dál</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Prstenec a jeho bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Prstenec těsně před vyplněním</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Vyříznuto: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>ztišit nebo zesílit zvuk</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>nastavení: všechny volby, hlasitost a vlastní klávesy</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Klávesa je vyhrazena: %1 spouští novou hru.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Klávesa je vyhrazena: %1 ukončuje hru.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Klávesa je vyhrazena: %1 otevírá okno O hře.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Klávesa je vyhrazena: %1 potřebuje hra sama.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>Samotná klávesa %1 ke hraní neslouží: držte ji spolu s jinou klávesou.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Tato klávesa nemá název, který by hra znala: zvolte jinou.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Obsazeno: %1 je klávesa akce „%2“.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Obsazeno: %1 už je přidána k akci „%2“.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Klávesa je vyhrazena: %1 otevírá nastavení.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Klávesa je vyhrazena: %1 mění hlasitost.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Pro hlavní okno nelze vytvořit kontext OpenGL</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>To je nový rekord</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Zapište své jméno do tabulky rekordů</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Zadání jména</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Zvuk vypnut</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Zvuk zapnut</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: klávesy    H: jak hrát</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Hlasitost %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>posunout hromadu</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>otočit dílek</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>hrát dál</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>jak hrát</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>vodítko přistání</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>score</source>
        <translation>skóre</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>celá obrazovka</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nová hra</translation>
    </message>
    <message>
        <source>about</source>
        <translation>o hře</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>nastavení</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Páčka</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>také</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>není čitelný obrázek BMP</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>soubor nenalezen</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>není čitelný obrázek BMP: data pixelů jsou useknutá</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>velikost obrázku %1 nelze použít</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Posunout hromadu vlevo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Posunout hromadu nahoru</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Posunout hromadu vpravo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Posunout hromadu dolů</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Otočit dílek</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Vypnout nebo zapnout zvuk</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Zobrazení skóre</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Vodítko přistání</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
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
        <translation>nejde o záznam hry Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>záznam je useknutý</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>soubor je na záznam příliš velký</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>záznam zapsala novější verze hry Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>záznam vznikl podle pravidel, která tato verze hry Kuvaro nehraje</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>záznam je poškozený nebo byl upraven</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>záznam nedává skóre, které uvádí</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, sekundy %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Tabulka výsledků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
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
        <translation>Čas %1</translation>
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
        <translation>výchozí hodnota: WAYLAND_DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR není nastavena</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>na WAYLAND_DISPLAY=%1 neběží žádný kompozitor</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X displej %1 není dostupný (z volby -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>není nastaven žádný X displej (proměnná DISPLAY je prázdná)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X displej %1 není dostupný (z proměnné DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>takový zásuvný modul neexistuje (Qt má: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>nepodařilo se ji spustit</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>platforma „%1“: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: hru nelze zobrazit: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>platforma „%1“ nezobrazuje okna</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>platforma „%1“: na této platformě není OpenGL</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Hru nelze zobrazit: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Hlasitost</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Zobrazovat &amp;skóre</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Vodítko přistání</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>Vysoce &amp;kontrastní značka</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Celá obrazovka</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Obnovit výchozí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Vlastní klávesy</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Od příštího spuštění bude hra v jazyce systému.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Jazyk hry od příštího spuštění: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Akce&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Klávesa hry&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vaše klávesa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Vaše klávesa: %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>Klávesa %1 přidána k akci „%2“.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>Akce „%1“ má teď jen svou vlastní klávesu.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Všechny volby jsou zpět ve výchozím stavu.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Klikněte na pole ve sloupci „Vaše klávesa“ a pak stiskněte klávesu. Backspace v poli ji odebere.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>&amp;Gamepady</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Jazyk</translation>
    </message>
</context>
</TS>
