<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Kuvaro-peli</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Pelin tavoite: täytä merkin ympärys lentävillä kuvioilla.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Ennätykset</translation>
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
        <translation>Täytä merkkiä ympäröivä rengas lentävillä kuvioilla</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Kuvaron kehittäjät</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro on kolmiulotteinen pulmapeli. Neljästä palikasta koostuvat kuviot lentävät yksi kerrallaan neliön muotoisen pelilaudan neljältä sivulta. Et koskaan ohjaa kuviota, vaan siirrät koko kasaa, jotta kuvio osuu siihen siinä kohdassa, jossa haluat.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Täytä merkin ympärillä olevat kahdeksan ruutua, niin rengas leikataan pois, kasa tiivistyy ja poistetut palikat lasketaan bonukseksesi. Peli päättyy, kun uusi kuvio osuu kasaan heti ensimmäisellä askeleellaan; parhaat tulokset säilytetään taulukossa.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Nuolinäppäimet siirtävät kasaa, välilyönti kääntää lentävää kuviota</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H näyttää peliohjeet: neljä sääntöä ja pelin itse piirtämät kuvat</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G näyttää ääriviivoin, mihin lentävä kuvio pysähtyy</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Käännä näkymää vetämällä hiirellä</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Neljä palloa pelilaudalla aloittavat uuden pelin tai esittelyn, avaavat Tietoja-ikkunan tai lopettavat pelin</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P keskeyttää pelin, samoin siirtyminen toiseen ohjelmaan; taukokyltti luettelee näppäimet</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Jokaisella siirrolla, käännöllä, laskeutumisella ja poisleikatulla renkaalla on oma lyhyt äänensä; M mykistää äänet tai palauttaa ne, ja valinta muistetaan</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S näyttää pistetilanteen pelilaudan yllä: bonuksen, peliajan ja parhaan bonuksen</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 pelaa koko näytöllä; uusi F11 tai Esc palauttaa ikkunan</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Kasa merkkeineen, sisään lentävä kuvio ja neljä valikkopalloa</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Ensimmäinen julkaisu: peli, sen tulostaulukko ja paketit työpöydälle.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, avaa asetukset: kaikki valinnat yhdessä ikkunassa, äänenvoimakkuus, oma näppäin jokaiselle toiminnolle ja suurikontrastinen merkki, joka erottuu kaikenlaisella värinäöllä</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- ja + hiljentävät tai voimistavat ääntä</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Myös peliohjaimella voi pelata, ensimmäisestä kuviosta pelin loppuun ja tulostaulukkoon asti</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: valintasi ovat voimassa vain tämän käynnistyksen ajan: niille ei ole kotikansiota</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: valintasi ovat voimassa vain tämän käynnistyksen ajan: toinen käyttäjä voi muuttaa kohdetta %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: valintasi ovat voimassa vain tämän käynnistyksen ajan: %1 on toisen käyttäjän linkki tai linkki toisen käyttäjän tiedostoon</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: valintasi ovat voimassa vain tämän käynnistyksen ajan: %1 on yli 64 KiB, liian suuri ollakseen pelin oma, joten se jätetään ennalleen</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: valintasi ovat voimassa vain tämän käynnistyksen ajan: niiden tallentaminen kasvattaisi tiedoston %1 yli 64 KiB:n, liian suureksi ollakseen pelin oma, joten se jätetään ennalleen</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: toinen pelin kopio tallensi juuri valintojasi kohteeseen %1; muutoksesi tallennetaan seuraavan mukana</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: valintoja ei voi tallentaa kohteeseen %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Käynnistä tällä kertaa ilman ääntä; M palauttaa äänet.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: kolmiulotteinen pulmapeli. Siirrä kasaa niin, että lentävät kuviot täyttävät
merkkiä ympäröivän renkaan. Parhaat tulokset tallennetaan ohjelman viereen
tiedostoon stat.txt tai asennetulla pelillä kansioon ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Lisätietoja saat komennolla ”%1 --help”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Käyttö: %1 [valitsimet]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Toista tallenne TIEDOSTO sääntöjen mukaan ilman ikkunaa ja tulosta sen antama bonus ja sekunnit.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>TIEDOSTO</translation>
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
        <translation>Pulmapeli</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Täytä merkkiä ympäröivä rengas lentävillä kuvioilla</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>pulma;palikat;3D;rengas;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Peli päättyi! Saat %n bonuspisteen. Jatka painamalla OK.</numerusform>
            <numerusform>Peli päättyi! Saat %n bonuspistettä. Jatka painamalla OK.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Pääsy tiedostoon estetty</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Levy on täynnä</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Siirräntävirhe %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” ei ole kelvollinen kokonaisluku</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: tätä peliä ei voitu säilyttää kohteessa %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 ei ole tämän peliversion historia, eikä siihen kosketa</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: tämän pelin tallenne ei toistu; se säilytetään silti</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Täytä lentävillä kuvioilla kahdeksan ruutua &lt;b&gt;merkin&lt;/b&gt; ympäriltä; merkki on pieni palikka pelilaudan keskellä. Täysi rengas leikataan pois laudalta, ja jokainen poisleikattu palikka kasvattaa &lt;b&gt;bonustasi&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Kuviot lentävät sisään keskikaistoja pitkin neljältä sivulta vuorotellen&lt;/b&gt;: oikealta, ylhäältä, alhaalta ja vasemmalta, yhden ruudun neljännessekunnissa. Et koskaan ohjaa kuviota: siirrät kasaa niin, että kuvio osuu siihen siinä kohdassa, jossa haluat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Kuvio pysähtyy ensimmäiseen palikkaan, johon se törmäisi,&lt;/b&gt; ja siitä tulee osa kasaa. Palikat, joiden ohi se vain kulkee, eivät pysäytä sitä. &lt;b&gt;G&lt;/b&gt;:llä peli näyttää ääriviivoin, mihin lentävä kuvio pysähtyy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Jokainen siirto vie myös lentävää kuviota askeleen eteenpäin.&lt;/b&gt; Nuolinäppäimet siirtävät koko kasaa merkki mukaan lukien yhden ruudun; siirto estetään, jos kasa koskettaa reunaa, jota kohti se liikkuu, tai törmäisi kuvioon. &lt;b&gt;Välilyönti&lt;/b&gt; kääntää kuviota neljänneskierroksen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Yli 20 siirron jälkeen jokin merkin lähellä oleva palikka siirtyy&lt;/b&gt;: yksi poistetaan ja toinen pudotetaan satunnaisesti merkin lähelle. Siirrä harkiten.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Kun merkin ympärillä olevat kahdeksan ruutua ovat täynnä (tai kaksi ruutua kauempana oleva vyöhyke sisältää tasan 16 palikkaa), renkaan kautta kulkevat kaksi riviä ja kaksi saraketta leikataan pois ja kasa tiivistyy merkkiä kohti. Jokainen palikka näillä kokonaisilla linjoilla lasketaan, ei vain rengas: tässä rengas ja yksi palikka kaukana sen alapuolella samassa sarakkeessa. Peli päättyy, kun uusi kuvio osuu kasaan heti ensimmäisellä askeleellaan, joten pidä kaistat, joita pitkin kuviot tulevat, vapaina.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nuolet&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>siirtävät kasaa ja merkkiä yhden ruudun</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Välilyönti&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>kääntää lentävää kuviota</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>tauko, näppäimet näkyvät laudalla</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>tämä ikkuna</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>laskeutumisapu: mihin kuvio pysähtyy</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>pistetilanne: bonus, aika ja paras bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>äänet pois tai päälle</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>koko näyttö, ja takaisin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>uusi peli</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Tietoja ja parhaat tulokset</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vetäminen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>kääntää näkymää</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pallot&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Uusi, Esittely, Tietoja ja Lopeta; esittely näyttää, miten rengas täytetään</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Peliohjeet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Neljä sääntöä</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>Lennossa, apu näkyvissä</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Pysähtyi ensimmäiseen palikkaan</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Ennen ylänuolta</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Sen jälkeen: kasa ruudun ylempänä, kuvio askeleen edempänä</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Rengas ja sen bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Lähes täysi rengas</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Leikattu pois: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>ääni hiljemmalle tai kovemmalle</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>asetukset: kaikki valinnat, äänenvoimakkuus ja omat näppäimet</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Varattu pelille: %1 aloittaa uuden pelin.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Varattu pelille: %1 lopettaa.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Varattu pelille: %1 avaa Tietoja-ikkunan.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Varattu pelille: %1 kuuluu pelille.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 yksinään ei ole pelinäppäin: pidä sitä pohjassa toisen näppäimen kanssa.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Tämä näppäin ei kirjoita mitään, mitä peli osaa nimetä: valitse toinen.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Varattu: %1 on toiminnon ”%2” näppäin.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Varattu: %1 on jo lisätty toimintoon ”%2”.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Varattu pelille: %1 avaa asetukset.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Varattu pelille: %1 säätää äänenvoimakkuutta.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Pääikkunalle ei voi luoda OpenGL-kontekstia</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Uusi ennätys</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Kirjoita nimesi tulostaulukkoon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Syöttö</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Äänet pois</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Äänet päällä</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: näppäimet    H: peliohjeet</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Äänenvoimakkuus %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Nuolet</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>siirrä kasaa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>käännä kuviota</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>peliohjeet</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>laskeutumisapu</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>äänet</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pisteet</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>koko näyttö</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>uusi peli</translation>
    </message>
    <message>
        <source>about</source>
        <translation>tietoja</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>asetukset</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Ristiohjain</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Tatti</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>siirtää myös</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>ei luettava BMP-kuva</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>ei luettava BMP-kuva: sen kuvapisteet loppuvat kesken</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>kuvakoko %1 ei ole käyttökelpoinen</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Kasa vasemmalle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasen</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Kasa ylös</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Kasa oikealle</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikea</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Kasa alas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Käännä kuviota</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Äänet päälle tai pois</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Pistenäyttö</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Laskeutumisapu</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Peliohjeet</translation>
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
        <translation>ei ole Kuvaro-tallenne</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>tallenne on katkennut</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>tiedosto on liian suuri ollakseen tallenne</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>tallenne on kirjoitettu Kuvaron uudemmalla versiolla</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>tallenne noudattaa sääntöjä, joita tämä Kuvaron versio ei pelaa</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>tallenne on vioittunut tai sitä on muokattu</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>tallenne ei tuota ilmoittamaansa tulosta</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, sekunnit %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>s</translation>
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
        <translation>Aika %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Paras %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>oletus: WAYLAND_DISPLAY ei ole asetettu</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ei ole asetettu</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>ei koostajaa osoitteessa WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ja </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-näyttöön %1 ei saada yhteyttä (valitsimesta -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>X-näyttöä ei ole asetettu (DISPLAY on tyhjä)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-näyttöön %1 ei saada yhteyttä (muuttujasta DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>tällaista liitännäistä ei ole (Qt:lla on: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>se ei käynnistynyt</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>alusta ”%1”: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: peliä ei voi näyttää: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>alusta ”%1” ei näytä ikkunoita</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>alusta ”%1”: alustalla ei ole OpenGL:ää</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Peliä ei voi näyttää: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Paina näppäintä…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>Ää&amp;net</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>Äänen&amp;voimakkuus</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>&amp;Pistenäyttö</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Laskeutumisapu</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>Suurikontrastinen &amp;merkki</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Koko näyttö</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>Palauta &amp;oletukset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Valinnat</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Omat näppäimet</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Seuraavasta käynnistyksestä alkaen peli käyttää järjestelmän kieltä.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Seuraavasta käynnistyksestä alkaen pelin kieli on %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Toiminto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pelin näppäin&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Oma näppäin&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Oma näppäin toiminnolle %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 lisätty toimintoon ”%2”.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>Toiminnolla ”%1” on vain oma näppäimensä.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Kaikki valinnat ovat taas alkuperäiset.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Napsauta kenttää sarakkeessa ”Oma näppäin” ja paina sitten näppäintä. Askelpalautin poistaa sen.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Peliohjaim&amp;et</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>K&amp;ieli</translation>
    </message>
</context>
</TS>
