<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Il gioco Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Lo scopo del gioco: riempire il contorno del segnalino con le figure volanti.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Record</translation>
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
        <translation>Riempi l’anello attorno al segnalino con figure volanti</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Gli sviluppatori di Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro è un rompicapo in tre dimensioni. Figure di quattro blocchi arrivano in volo, una dopo l’altra, dai quattro lati di un tabellone quadrato. Non guidi mai una figura: sposti invece tutto il mucchio, in modo che la figura lo incontri dove vuoi tu.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Riempi le otto caselle attorno al segnalino: l’anello viene ritagliato, il mucchio si richiude e i blocchi rimossi contano come bonus. Una partita finisce quando una nuova figura urta il mucchio al suo primo passo; i migliori risultati sono conservati in una tabella.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>I tasti freccia spostano il mucchio, la barra spaziatrice ruota la figura volante</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H spiega come si gioca: le quattro regole, con immagini disegnate dal gioco stesso</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G mostra il contorno del punto in cui la figura volante si fermerà</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Trascina con il mouse per ruotare la vista</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Quattro sfere sul tabellone avviano una nuova partita, una dimostrazione, la finestra Informazioni o chiudono il gioco</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P mette in pausa il gioco, come anche passare a un altro programma; il cartello di pausa elenca i tasti</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Ogni spostamento, rotazione, atterraggio e anello ritagliato ha un suo breve suono; M spegne o accende l’audio, e la scelta viene ricordata</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S mostra il punteggio sopra il tabellone: il bonus, il tempo di gioco e il bonus migliore</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 gioca a schermo intero; di nuovo F11 o Esc riporta la finestra</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Il mucchio con il suo segnalino, una figura in volo e le quattro sfere del menu</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>La prima versione: il gioco, la sua tabella dei risultati e i pacchetti per il desktop.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, apre le preferenze: ogni scelta in una finestra, il volume, un tasto tuo per ogni azione e un segnalino ad alto contrasto che risalta per ogni tipo di visione dei colori</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- e + abbassano o alzano il volume</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Si gioca anche con un controller, dalla prima figura fino alla fine della partita e alla sua tabella dei risultati</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: le tue scelte valgono solo per questa sessione: non c’è una cartella personale in cui conservarle</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: le tue scelte valgono solo per questa sessione: un altro utente può modificare %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: le tue scelte valgono solo per questa sessione: %1 è un collegamento di un altro utente o verso il file di un altro utente</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: le tue scelte valgono solo per questa sessione: %1 supera 64 KiB, troppo grande per essere del gioco, e resta com’è</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: le tue scelte valgono solo per questa sessione: salvarle porterebbe %1 oltre 64 KiB, troppo grande per essere del gioco, quindi resta com’è</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: un’altra copia del gioco stava salvando le tue scelte in %1; la tua modifica sarà salvata con la prossima</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: impossibile conservare le tue scelte in %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Avvia questa volta senza audio; M lo riaccende.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: un rompicapo in 3D. Sposta il mucchio in modo che le figure volanti riempiano
l’anello attorno al segnalino. I migliori risultati sono conservati in stat.txt accanto
al programma o, per un gioco installato, in ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Riprodurre la registrazione FILE secondo le regole, senza finestra, e stampare il bonus e i secondi che dà.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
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
        <translation>Rompicapo</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Riempi l’anello attorno al segnalino con le figure volanti</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>rompicapo;blocchi;3D;anello;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Partita finita! Ricevi %n punto bonus. Premi OK per continuare.</numerusform>
            <numerusform>Partita finita! Ricevi %n punti bonus. Premi OK per continuare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: questa partita non è stata conservata in %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 non è una cronologia di questa versione del gioco e resta com&apos;è</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: la registrazione di questa partita non si riproduce; viene conservata comunque</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Riempi le otto caselle attorno al &lt;b&gt;segnalino&lt;/b&gt;, il piccolo blocco al centro del tabellone, con le figure volanti. Un anello completo viene ritagliato dal tabellone, e ogni blocco ritagliato si aggiunge al tuo &lt;b&gt;bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Le figure arrivano lungo le corsie centrali, dai quattro lati a turno&lt;/b&gt;: da destra, dall’alto, dal basso e da sinistra, una casella ogni quarto di secondo. Non guidi mai una figura: sposti il mucchio in modo che la figura lo incontri dove vuoi tu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Una figura si ferma al primo blocco contro cui urterebbe&lt;/b&gt; e diventa parte del mucchio. I blocchi a cui passa solo accanto non la fermano. Con &lt;b&gt;G&lt;/b&gt; il gioco mostra il contorno del punto in cui la figura volante si fermerà.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Ogni spostamento fa avanzare di un passo anche la figura volante.&lt;/b&gt; I tasti freccia spostano tutto il mucchio, segnalino compreso, di una casella; lo spostamento è rifiutato quando il mucchio tocca il bordo verso cui si muove o urterebbe la figura. La &lt;b&gt;barra spaziatrice&lt;/b&gt; ruota la figura di un quarto di giro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Dopo più di 20 spostamenti un blocco vicino al segnalino viene spostato&lt;/b&gt;: uno viene tolto e un altro lasciato cadere a caso vicino al segnalino. Sposta con uno scopo.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Quando le otto caselle attorno al segnalino sono piene (o la fascia due caselle più in là contiene esattamente 16 blocchi), le due righe e le due colonne che attraversano l’anello vengono ritagliate e il mucchio si richiude verso il segnalino. Conta ogni blocco di quelle linee intere, non solo l’anello: qui l’anello e un blocco molto più in basso nella sua colonna. Una partita finisce quando una nuova figura urta il mucchio al suo primo passo, quindi tieni libere le corsie da cui arrivano le figure.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Frecce&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>spostano il mucchio e il segnalino di una casella</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spazio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>ruota la figura volante</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pausa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pausa, con i tasti sul tabellone</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>questa finestra</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>la guida all’atterraggio: dove si fermerà la figura</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>il punteggio: bonus, tempo e bonus migliore</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>audio spento o acceso</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>schermo intero, e ritorno</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>una nuova partita</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Informazioni, con i migliori risultati</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Trascinare&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>ruota la vista</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sfere&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nuova, Demo, Informazioni ed Esci; la demo mostra un anello riempito</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Quattro regole</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>In volo, con la guida</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Fermata al primo blocco</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Prima della freccia su</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Dopo: mucchio su di una casella, figura avanti di un passo</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Un anello e il suo bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Un anello quasi pieno</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Ritagliato: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>volume più basso o più alto</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>preferenze: ogni scelta, il volume e i tuoi tasti</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Riservato al gioco: %1 avvia una nuova partita.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Riservato al gioco: %1 esce.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Riservato al gioco: %1 apre Informazioni.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Riservato al gioco: %1 è del gioco.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 da solo non serve per giocare: tienilo premuto con un altro tasto.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Questo tasto non scrive nulla che il gioco sappia nominare: scegline un altro.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Occupato: %1 è il tasto di «%2».</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Occupato: %1 è già aggiunto a «%2».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Riservato al gioco: %1 apre le preferenze.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Riservato al gioco: %1 cambia il volume.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Impossibile creare un contesto OpenGL per la finestra principale</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>È un nuovo record</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Inserisci il tuo nome nella classifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Inserimento</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Audio spento</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Audio acceso</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: i tasti    H: come si gioca</translation>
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
        <translation>Frecce</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>muovi il mucchio</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>ruota la figura</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>riprendi</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>istruzioni</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>guida</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punteggio</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>schermo intero</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>about</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferenze</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Levetta</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>lo sposta anche</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>non è un’immagine BMP leggibile</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>non è un’immagine BMP leggibile: i suoi pixel sono troncati</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>la dimensione dell’immagine %1 non è utilizzabile</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Mucchio a sinistra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Mucchio in alto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Mucchio a destra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Mucchio in basso</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Ruota la figura</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pausa</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Audio acceso o spento</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Punteggio a schermo</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Guida all’atterraggio</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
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
        <translation>non è una registrazione di Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>la registrazione è troncata</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>il file è troppo grande per essere una registrazione</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>la registrazione è stata scritta da una versione più recente di Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>la registrazione segue regole che questa versione di Kuvaro non gioca</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>la registrazione è danneggiata o è stata modificata</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>la registrazione non riproduce il punteggio che dichiara</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, secondi %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>I risultati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Tempo %1</translation>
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
        <translation>il predefinito: WAYLAND_DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR non è impostato</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>nessun compositor su WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>il display X %1 non è raggiungibile (da -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>nessun display X impostato (DISPLAY è vuoto)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>il display X %1 non è raggiungibile (da DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>nessun plugin con questo nome (Qt ha: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>non si è potuta avviare</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>piattaforma «%1»: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: impossibile mostrare il gioco: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>la piattaforma «%1» non mostra finestre</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>piattaforma «%1»: nessun OpenGL su questa piattaforma</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Impossibile mostrare il gioco: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>&amp;Punteggio a schermo</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Guida all’atterraggio</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Segnalino ad alto contrasto</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Scelte</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>I tuoi tasti</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Quella del sistema</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Dal prossimo avvio il gioco userà la lingua del sistema.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Dal prossimo avvio il gioco userà questa lingua: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Azione&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Il suo tasto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Il tuo tasto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Il tuo tasto per %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 aggiunto a «%2».</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>«%1» ha solo il suo tasto.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Ogni scelta è tornata com’era all’inizio.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Premi un campo sotto «Il tuo tasto», poi il tasto. Backspace lì lo toglie.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>&amp;Controller</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
</TS>
