<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Het spel Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Het doel van het spel: vul de rand rond de markering met de vliegende figuren.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Records</translation>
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
        <translation>Vul de ring rond de markering met vliegende figuren</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>De ontwikkelaars van Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro is een puzzelspel in drie dimensies. Figuren van vier blokken vliegen een voor een binnen vanaf de vier zijden van een vierkant speelveld. Je stuurt nooit een figuur: je verschuift in plaats daarvan de hele stapel, zodat de figuur hem raakt waar jij wilt.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Vul de acht vakjes rond de markering en de ring wordt uitgesneden, de stapel schuift aaneen en de verwijderde blokken tellen als je bonus. Een spel eindigt wanneer een nieuwe figuur de stapel al bij haar eerste stap raakt; de beste resultaten worden in een tabel bewaard.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>De pijltoetsen verschuiven de stapel, de spatiebalk draait de vliegende figuur</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H toont hoe je speelt: de vier regels, met afbeeldingen die het spel zelf tekent</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G omlijnt waar de vliegende figuur zal stoppen</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Sleep met de muis om het beeld te draaien</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Vier ballen op het speelveld starten een nieuw spel, een demonstratie, het venster Over of sluiten het spel af</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P pauzeert het spel, net als overschakelen naar een ander programma; het pauzebord toont de toetsen</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Elke verschuiving, draai, landing en uitgesneden ring heeft een eigen kort geluid; M zet het geluid uit of aan, en die keuze wordt onthouden</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S toont de stand boven het speelveld: de bonus, de speeltijd en de beste bonus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 speelt op volledig scherm; nogmaals F11 of Esc geeft het venster terug</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>De stapel met zijn markering, een binnenvliegende figuur en de vier menuballen</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>De eerste uitgave: het spel, de resultatentabel en pakketten voor de desktop.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, opent de voorkeuren: elke keuze in één venster, het volume, een eigen toets voor elke actie en een markering met hoog contrast die bij elke vorm van kleurenzien opvalt</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- en + zetten het volume zachter of harder</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Ook een gamepad speelt het, van de eerste figuur tot het einde van een spel en de resultatentabel</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: je keuzes gelden alleen voor deze sessie: er is geen thuismap om ze in te bewaren</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: je keuzes gelden alleen voor deze sessie: een andere gebruiker kan %1 wijzigen</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: je keuzes gelden alleen voor deze sessie: %1 is een koppeling van een andere gebruiker of naar het bestand van een andere gebruiker</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: je keuzes gelden alleen voor deze sessie: %1 is groter dan 64 KiB, te groot om van het spel te zijn, en blijft zoals het is</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: je keuzes gelden alleen voor deze sessie: door ze op te slaan zou %1 groter worden dan 64 KiB, te groot om van het spel te zijn, dus blijft het zoals het is</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: een ander exemplaar van het spel was je keuzes aan het opslaan in %1; je wijziging wordt met de volgende opgeslagen</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: je keuzes kunnen niet in %1 worden bewaard: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Deze keer zonder geluid starten; M zet het weer aan.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: een 3D-puzzelspel. Verschuif de stapel zodat de vliegende figuren de ring
rond de markering vullen. De beste resultaten staan in stat.txt naast het programma
of, bij een geïnstalleerd spel, in ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>De opname BESTAND zonder venster volgens de regels afspelen en de bonus en seconden tonen die ze oplevert.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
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
        <translation>Puzzelspel</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Vul de ring rond de markering met de vliegende figuren</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>puzzel;blokken;3D;ring;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Spel afgelopen! Je krijgt %n bonuspunt. Druk op OK om verder te gaan.</numerusform>
            <numerusform>Spel afgelopen! Je krijgt %n bonuspunten. Druk op OK om verder te gaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/uitvoerfout %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: dit spel kon niet bewaard worden in %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 is geen geschiedenis van deze versie van het spel en blijft zoals het is</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: de opname van dit spel speelt niet af; ze wordt toch bewaard</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Vul de acht vakjes rond de &lt;b&gt;markering&lt;/b&gt;, het kleine blok in het midden van het speelveld, met de vliegende figuren. Een volle ring wordt uit het speelveld gesneden, en elk uitgesneden blok telt op bij je &lt;b&gt;bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Figuren vliegen binnen langs de middelste banen, om beurten vanaf de vier zijden&lt;/b&gt;: van rechts, boven, onder en links, één vakje per kwart seconde. Je stuurt nooit een figuur: je verschuift de stapel zodat de figuur hem raakt waar jij wilt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Een figuur stopt bij het eerste blok waar ze tegenaan zou botsen&lt;/b&gt; en wordt deel van de stapel. Blokken waar ze alleen langs vliegt, houden haar niet tegen. Met &lt;b&gt;G&lt;/b&gt; omlijnt het spel waar de vliegende figuur zal stoppen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Elke verschuiving brengt ook de vliegende figuur een stap verder.&lt;/b&gt; De pijltoetsen verschuiven de hele stapel, markering inbegrepen, één vakje; een verschuiving wordt geweigerd als de stapel de rand raakt waar hij naartoe gaat of tegen de figuur zou botsen. De &lt;b&gt;spatiebalk&lt;/b&gt; draait de figuur een kwartslag.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Na meer dan 20 verschuivingen wordt een blok bij de markering verplaatst&lt;/b&gt;: er wordt er één weggehaald en een ander willekeurig bij de markering neergelegd. Verschuif met een doel.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Als de acht vakjes rond de markering vol zijn (of de band twee vakjes verder precies 16 blokken bevat), worden de twee rijen en de twee kolommen door de ring uitgesneden en schuift de stapel naar de markering toe aaneen. Elk blok in die hele lijnen telt, niet alleen de ring: hier de ring en één blok ver eronder in zijn kolom. Een spel eindigt wanneer een nieuwe figuur de stapel al bij haar eerste stap raakt, dus houd de banen waarlangs de figuren binnenkomen vrij.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pijltoetsen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>verschuiven de stapel en de markering één vakje</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spatie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>draait de vliegende figuur</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pauze, met de toetsen op het speelveld</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>dit venster</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>de landingshulp: waar de figuur zal stoppen</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>de stand: bonus, tijd en beste bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>geluid uit of aan</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>volledig scherm, en terug</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>een nieuw spel</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Over, met de beste resultaten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Slepen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>draait het beeld</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ballen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nieuw, Demo, Over en Afsluiten; de demo toont hoe een ring wordt gevuld</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Hoe speel je</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Het doel</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Vier regels</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>In de lucht, met de hulp</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Gestopt bij het eerste blok</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Vóór de pijl omhoog</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Erna: stapel één vakje omhoog, figuur een stap verder</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Een ring en zijn bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Een ring die bijna vol is</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Uitgesneden: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>volume zachter of harder</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>voorkeuren: elke keuze, het volume en eigen toetsen</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Voorbehouden aan het spel: %1 start een nieuw spel.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Voorbehouden aan het spel: %1 sluit af.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Voorbehouden aan het spel: %1 opent Over.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Voorbehouden aan het spel: %1 is van het spel.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 alleen is geen speeltoets: houd hem samen met een andere toets in.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Deze toets typt niets wat het spel kan benoemen: kies een andere.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Bezet: %1 is de toets van ‘%2’.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Bezet: %1 is al toegevoegd aan ‘%2’.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Voorbehouden aan het spel: %1 opent de voorkeuren.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Voorbehouden aan het spel: %1 regelt het volume.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Er kan geen OpenGL-context voor het hoofdvenster worden gemaakt</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Dit is een nieuw record</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Zet je naam op de ranglijst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Invoer</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: de toetsen    H: hoe speel je</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>stapel schuiven</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>figuur draaien</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>verder spelen</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>hoe speel je</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>landingshulp</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>geluid</translation>
    </message>
    <message>
        <source>score</source>
        <translation>stand</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>volledig scherm</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nieuw spel</translation>
    </message>
    <message>
        <source>about</source>
        <translation>over</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>afsluiten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>voorkeuren</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>schuift hem ook</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>geen leesbare BMP-afbeelding</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>geen leesbare BMP-afbeelding: de pixels houden te vroeg op</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>afbeeldingsgrootte %1 is niet bruikbaar</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Stapel naar links</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Stapel omhoog</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Stapel naar rechts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Stapel omlaag</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Figuur draaien</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Geluid aan of uit</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Stand tonen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Landingshulp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Hoe speel je</translation>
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
        <translation>geen Kuvaro-opname</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>de opname is afgebroken</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>het bestand is te groot voor een opname</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>de opname is geschreven door een nieuwere versie van Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>de opname volgt regels die deze versie van Kuvaro niet speelt</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>de opname is beschadigd of bewerkt</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>de opname levert niet de score op die ze opgeeft</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, seconden %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>De resultaten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sec.</translation>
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
        <translation>Tijd %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>de standaard: WAYLAND_DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>geen compositor op WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-display %1 is niet bereikbaar (uit -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>geen X-display ingesteld (DISPLAY is leeg)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-display %1 is niet bereikbaar (uit DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>zo’n plug-in bestaat niet (Qt heeft: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>het kon niet starten</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>platform ‘%1’: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: het spel kan niet worden getoond: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>het platform ‘%1’ toont geen vensters</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>platform ‘%1’: geen OpenGL op dat platform</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Het spel kan niet worden getoond: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Druk op een toets…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>S&amp;tand tonen</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Landingshulp</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Markering met hoog contrast</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Volledig &amp;scherm</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>Standaard&amp;waarden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Keuzes</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Eigen toetsen</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Die van het systeem</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Vanaf de volgende start spreekt het spel de taal van het systeem.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Vanaf de volgende start spreekt het spel %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Actie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Speltoets&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jouw toets&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Jouw toets voor %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 toegevoegd aan ‘%2’.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>‘%1’ heeft alleen zijn eigen toets.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Elke keuze staat weer zoals het spel die eerst had.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Klik op een veld onder ‘Jouw toets’ en druk dan op de toets. Backspace daar haalt hem weg.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Game&amp;pads</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>T&amp;aal</translation>
    </message>
</context>
</TS>
