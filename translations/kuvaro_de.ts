<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Das Spiel Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Das Ziel des Spiels: Fülle den Ring um die Markierung mit den fliegenden Figuren.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Bestenliste</translation>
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
        <translation>Fülle den Ring um die Markierung mit fliegenden Figuren</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Die Entwickler von Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro ist ein dreidimensionales Denkspiel. Figuren aus vier Blöcken fliegen nacheinander von den vier Seiten eines quadratischen Spielfelds heran. Du steuerst nie eine Figur, sondern verschiebst den ganzen Haufen, sodass die Figur dort auf ihn trifft, wo du willst.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Fülle die acht Felder um die Markierung, und der Ring wird herausgeschnitten, der Haufen rückt zusammen und die entfernten Blöcke zählen als Bonus. Ein Spiel endet, wenn eine neue Figur schon bei ihrem ersten Schritt auf den Haufen trifft; die besten Ergebnisse werden in einer Tabelle festgehalten.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Die Pfeiltasten verschieben den Haufen, die Leertaste dreht die fliegende Figur</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H zeigt die Spielanleitung: die vier Regeln, mit Bildern, die das Spiel selbst zeichnet</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G zeigt umrissen, wo die fliegende Figur anhalten wird</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Ziehen mit der Maus dreht die Ansicht</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Vier Kugeln auf dem Spielfeld starten ein neues Spiel, eine Vorführung, das Infofenster oder beenden das Spiel</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P hält das Spiel an, ebenso der Wechsel zu einem anderen Programm; das Pausenschild zeigt die Tasten</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Jedes Verschieben, Drehen, Landen und jeder herausgeschnittene Ring hat einen eigenen kurzen Klang; M schaltet den Ton aus oder ein, und die Wahl wird gespeichert</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S zeigt den Spielstand über dem Spielfeld: den Bonus, die Spielzeit und den besten Bonus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 spielt im Vollbild; erneut F11 oder Esc bringt das Fenster zurück</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Der Haufen mit seiner Markierung, eine heranfliegende Figur und die vier Menükugeln</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Die erste Version: das Spiel, seine Ergebnistabelle und Pakete für den Desktop.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Strg+, öffnet die Einstellungen: jede Wahl in einem Fenster, die Lautstärke, eine eigene Taste für jede Aktion und eine kontrastreiche Markierung, die bei jeder Art des Farbsehens hervorsticht</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- und + machen leiser oder lauter</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Auch ein Gamepad spielt es, von der ersten Figur bis zum Spielende und seiner Ergebnistabelle</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: deine Einstellungen gelten nur für diesen Start: es gibt keinen Benutzerordner, in dem sie bleiben könnten</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: deine Einstellungen gelten nur für diesen Start: ein anderer Benutzer kann %1 ändern</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: deine Einstellungen gelten nur für diesen Start: %1 ist eine Verknüpfung eines anderen Benutzers oder auf die Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: deine Einstellungen gelten nur für diesen Start: %1 ist größer als 64 KiB, zu groß, um vom Spiel zu stammen, und bleibt unverändert</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: deine Einstellungen gelten nur für diesen Start: mit ihnen würde %1 größer als 64 KiB, zu groß, um vom Spiel zu stammen, und bleibt daher unverändert</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: ein anderes laufendes Spiel speicherte gerade deine Einstellungen in %1; deine Änderung wird mit der nächsten gespeichert</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: deine Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Diesmal ohne Ton starten; M schaltet ihn wieder ein.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: ein 3D-Denkspiel. Verschiebe den Haufen so, dass die fliegenden Figuren
den Ring um die Markierung füllen. Die besten Ergebnisse stehen in stat.txt neben
dem Programm oder, bei einem installierten Spiel, in ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Die Aufzeichnung DATEI ohne Fenster nach den Regeln abspielen und den Bonus und die Sekunden ausgeben, die sie ergibt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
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
        <translation>Denkspiel</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Fülle den Ring um die Markierung mit den fliegenden Figuren</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>Denkspiel;Puzzle;Blöcke;3D;Ring;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Spiel zu Ende! Du erhältst %n Bonuspunkt. Weiter mit OK.</numerusform>
            <numerusform>Spiel zu Ende! Du erhältst %n Bonuspunkte. Weiter mit OK.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: dieses Spiel konnte nicht in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 ist kein Spielverlauf dieser Version des Spiels und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: die Aufzeichnung dieses Spiels lässt sich nicht abspielen; sie wird trotzdem aufbewahrt</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Fülle die acht Felder um die &lt;b&gt;Markierung&lt;/b&gt;, den kleinen Block in der Mitte des Spielfelds, mit den fliegenden Figuren. Ein voller Ring wird aus dem Spielfeld herausgeschnitten, und jeder herausgeschnittene Block erhöht deinen &lt;b&gt;Bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Die Figuren fliegen auf den mittleren Bahnen heran, abwechselnd von den vier Seiten&lt;/b&gt;: von rechts, oben, unten und links, ein Feld pro Viertelsekunde. Du steuerst nie eine Figur: Du verschiebst den Haufen so, dass die Figur dort auf ihn trifft, wo du willst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Eine Figur hält am ersten Block an, auf den sie stoßen würde,&lt;/b&gt; und wird Teil des Haufens. Blöcke, an denen sie nur vorbeifliegt, halten sie nicht auf. Mit &lt;b&gt;G&lt;/b&gt; zeigt das Spiel umrissen, wo die fliegende Figur anhalten wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Jedes Verschieben bewegt auch die fliegende Figur einen Schritt weiter.&lt;/b&gt; Die Pfeiltasten verschieben den ganzen Haufen samt Markierung um ein Feld; das Verschieben wird verweigert, wenn der Haufen den Rand berührt, auf den er zugeht, oder in die Figur laufen würde. Die &lt;b&gt;Leertaste&lt;/b&gt; dreht die Figur um eine Vierteldrehung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Nach mehr als 20 Verschiebungen wird ein Block nahe der Markierung versetzt&lt;/b&gt;: Einer wird entfernt und ein anderer zufällig nahe der Markierung abgelegt. Verschiebe also mit Bedacht.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Sind die acht Felder um die Markierung voll (oder liegen im Band zwei Felder weiter außen genau 16 Blöcke), werden die zwei Zeilen und die zwei Spalten durch den Ring herausgeschnitten, und der Haufen rückt zur Markierung hin zusammen. Jeder Block in diesen ganzen Linien zählt, nicht nur der Ring: hier der Ring und ein Block weit darunter in seiner Spalte. Ein Spiel endet, wenn eine neue Figur schon bei ihrem ersten Schritt auf den Haufen trifft; halte also die Bahnen frei, auf denen die Figuren hereinkommen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pfeiltasten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>verschieben Haufen und Markierung um ein Feld</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Leertaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>dreht die fliegende Figur</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>Pause, mit den Tasten auf dem Spielfeld</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>dieses Fenster</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>die Landehilfe: wo die Figur anhalten wird</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>der Spielstand: Bonus, Zeit und bester Bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>Ton aus oder ein</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>Vollbild, und zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>ein neues Spiel</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Info, mit den besten Ergebnissen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ziehen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>dreht die Ansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kugeln&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Neu, Vorführung, Info und Beenden; die Vorführung zeigt, wie ein Ring gefüllt wird</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Vier Regeln</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>Im Flug, mit Landehilfe</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Am ersten Block angehalten</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Vor dem Pfeil nach oben</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Danach: Haufen ein Feld höher, Figur einen Schritt weiter</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Ein Ring und sein Bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Ein Ring kurz vor dem Füllen</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Herausgeschnitten: Bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>leiser oder lauter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strg+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>Einstellungen: jede Wahl, die Lautstärke und eigene Tasten</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Dem Spiel vorbehalten: %1 startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Dem Spiel vorbehalten: %1 beendet es.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Dem Spiel vorbehalten: %1 öffnet die Info.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Dem Spiel vorbehalten: %1 gehört dem Spiel.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 allein ist keine Spieltaste: halte sie zusammen mit einer anderen Taste.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Diese Taste tippt nichts, was das Spiel benennen kann: wähle eine andere.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Vergeben: %1 ist die Taste für „%2“.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Vergeben: %1 ist schon „%2“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Dem Spiel vorbehalten: %1 öffnet die Einstellungen.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Dem Spiel vorbehalten: %1 ändert die Lautstärke.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Für das Hauptfenster lässt sich kein OpenGL-Kontext anlegen</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Ein neuer Rekord</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Bitte trage dich in die Bestenliste ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: die Tasten    H: Spielanleitung</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Lautstärke %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>Haufen schieben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>Figur drehen</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>weiterspielen</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>Landehilfe</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-Pad</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>ebenso</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>kein lesbares BMP-Bild</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>kein lesbares BMP-Bild: seine Pixel brechen vorzeitig ab</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>die Bildgröße %1 ist nicht verwendbar</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Haufen nach links</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Haufen nach oben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Haufen nach rechts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Haufen nach unten</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Figur drehen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Ton ein oder aus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Landehilfe</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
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
        <translation>keine Kuvaro-Aufzeichnung</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>die Aufzeichnung ist abgeschnitten</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>die Datei ist zu groß für eine Aufzeichnung</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>die Aufzeichnung stammt von einer neueren Version von Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>die Aufzeichnung folgt Regeln, die diese Version von Kuvaro nicht spielt</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>die Aufzeichnung ist beschädigt oder wurde bearbeitet</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>die Aufzeichnung ergibt nicht das Ergebnis, das sie angibt</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>Bonus %1, Sekunden %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Die Ergebnisse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Zeit %1</translation>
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
        <translation>die Vorgabe: WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>kein Compositor unter WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-Display %1 ist nicht erreichbar (aus -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>kein X-Display gesetzt (DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-Display %1 ist nicht erreichbar (aus DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>kein solches Plugin (Qt hat: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>sie konnte nicht starten</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>Plattform „%1“: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: das Spiel kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>die Plattform „%1“ zeigt keine Fenster</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>Plattform „%1“: kein OpenGL auf dieser Plattform</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Das Spiel kann nicht angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken …</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>&amp;Spielstand anzeigen</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>Lande&amp;hilfe</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>Kontrastreiche &amp;Markierung</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Eigene Tasten</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Die des Systems</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Ab dem nächsten Start spricht das Spiel die Sprache des Systems.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Ab dem nächsten Start spricht das Spiel %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spieltaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Deine Taste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Deine Taste für %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 zu „%2“ hinzugefügt.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>„%1“ hat nur noch die eigene Taste.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Alles ist wieder so eingestellt wie beim ersten Start.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Klicke ein Feld unter „Deine Taste“ an, dann die Taste. Die Rücktaste dort entfernt sie.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>&amp;Gamepads</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Spr&amp;ache</translation>
    </message>
</context>
</TS>
