<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Le jeu Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Le but du jeu : remplir le pourtour du repère avec les figures volantes.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Remplissez l’anneau autour du repère avec des figures volantes</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Les développeurs de Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro est un jeu de réflexion en trois dimensions. Des figures de quatre blocs arrivent en volant, l’une après l’autre, des quatre côtés d’un plateau carré. Vous ne dirigez jamais une figure : vous déplacez tout le tas, pour que la figure le rencontre là où vous le voulez.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Remplissez les huit cases autour du repère : l’anneau est découpé, le tas se resserre et les blocs retirés comptent comme bonus. Une partie se termine quand une nouvelle figure heurte le tas dès son premier pas ; les meilleurs résultats sont gardés dans un tableau.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Les flèches déplacent le tas, la barre d’espace fait tourner la figure volante</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H explique comment jouer : les quatre règles, avec des images dessinées par le jeu lui-même</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G dessine le contour de l’endroit où la figure volante s’arrêtera</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Faites glisser la souris pour tourner la vue</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Quatre boules sur le plateau lancent une nouvelle partie, une démonstration, la fenêtre À propos ou quittent le jeu</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P met le jeu en pause, tout comme le passage à un autre programme ; le panneau de pause liste les touches</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Chaque déplacement, rotation, atterrissage et anneau découpé a son propre son bref ; M coupe ou remet le son, et ce choix est retenu</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S affiche le score au-dessus du plateau : le bonus, la durée de la partie et le meilleur bonus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 passe en plein écran ; F11 à nouveau ou Échap rend la fenêtre</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Le tas avec son repère, une figure en vol et les quatre boules du menu</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>La première version : le jeu, son tableau des résultats et des paquets pour le bureau.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, ouvre les préférences : tous les choix dans une fenêtre, le volume, une touche à vous pour chaque action et un repère à fort contraste qui ressort pour toutes les visions des couleurs</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- et + baissent ou montent le volume</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Une manette y joue aussi, de la première figure jusqu’à la fin de la partie et son tableau des résultats</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro : vos choix ne valent que pour cette session : il n’y a pas de dossier personnel où les garder</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro : vos choix ne valent que pour cette session : un autre utilisateur peut modifier %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro : vos choix ne valent que pour cette session : %1 est un lien d’un autre utilisateur ou vers le fichier d’un autre utilisateur</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro : vos choix ne valent que pour cette session : %1 dépasse 64 Kio, trop grand pour venir du jeu, et reste tel quel</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro : vos choix ne valent que pour cette session : les enregistrer ferait dépasser 64 Kio à %1, trop grand pour venir du jeu, qui reste donc tel quel</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro : une autre instance du jeu enregistrait vos choix dans %1 ; votre modification sera enregistrée avec la suivante</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro : impossible de garder vos choix dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Démarrer sans le son pour cette fois ; M le remet.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro : un jeu de réflexion en 3D. Déplacez le tas pour que les figures volantes
remplissent l’anneau autour du repère. Les meilleurs résultats sont gardés dans
stat.txt à côté du programme ou, pour un jeu installé, dans ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Rejouer l&apos;enregistrement FICHIER selon les règles, sans fenêtre, et afficher le bonus et les secondes qu&apos;il donne.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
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
        <translation>Jeu de réflexion</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Remplissez l’anneau autour du repère avec les figures volantes</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>réflexion;casse-tête;blocs;3D;anneau;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Partie terminée ! Vous recevez %n point de bonus. Appuyez sur OK pour continuer.</numerusform>
            <numerusform>Partie terminée ! Vous recevez %n points de bonus. Appuyez sur OK pour continuer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée-sortie %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro : cette partie n&apos;a pas pu être gardée dans %1 : %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro : %1 n&apos;est pas un historique de cette version du jeu et reste tel quel</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro : l&apos;enregistrement de cette partie ne se rejoue pas ; il est gardé malgré tout</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Remplissez les huit cases autour du &lt;b&gt;repère&lt;/b&gt;, le petit bloc au milieu du plateau, avec les figures volantes. Un anneau complet est découpé du plateau, et chaque bloc découpé s’ajoute à votre &lt;b&gt;bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Les figures arrivent par les couloirs du milieu, des quatre côtés à tour de rôle&lt;/b&gt; : de la droite, du haut, du bas et de la gauche, d’une case tous les quarts de seconde. Vous ne dirigez jamais une figure : vous déplacez le tas pour que la figure le rencontre là où vous le voulez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Une figure s’arrête au premier bloc qu’elle heurterait&lt;/b&gt; et fait alors partie du tas. Les blocs qu’elle ne fait que longer ne l’arrêtent pas. Avec &lt;b&gt;G&lt;/b&gt;, le jeu dessine le contour de l’endroit où la figure volante s’arrêtera.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Chaque déplacement fait aussi avancer la figure volante d’un pas.&lt;/b&gt; Les flèches déplacent tout le tas, repère compris, d’une case ; le déplacement est refusé quand le tas touche le bord vers lequel il va ou heurterait la figure. La &lt;b&gt;barre d’espace&lt;/b&gt; fait tourner la figure d’un quart de tour.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Après plus de 20 déplacements, un bloc près du repère est déplacé&lt;/b&gt; : l’un est retiré et un autre est posé au hasard près du repère. Déplacez à bon escient.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Quand les huit cases autour du repère sont pleines (ou que la bande située deux cases plus loin contient exactement 16 blocs), les deux lignes et les deux colonnes qui traversent l’anneau sont découpées et le tas se resserre vers le repère. Chaque bloc de ces lignes entières compte, pas seulement l’anneau : ici l’anneau et un bloc loin en dessous dans sa colonne. Une partie se termine quand une nouvelle figure heurte le tas dès son premier pas ; gardez donc libres les couloirs par lesquels arrivent les figures.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Flèches&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>déplacent le tas et le repère d’une case</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espace&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>fait tourner la figure volante</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pause, avec les touches sur le plateau</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>cette fenêtre</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>le guide d’atterrissage : où la figure s’arrêtera</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>le score : bonus, temps et meilleur bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>son coupé ou remis</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Échap&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>plein écran, et retour</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>une nouvelle partie</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>À propos, avec les meilleurs résultats</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Glisser&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>fait tourner la vue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Boules&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nouvelle partie, Démo, À propos et Quitter ; la démo montre un anneau rempli</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Le but</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Quatre règles</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>En vol, avec le guide</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Arrêtée au premier bloc</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Avant la flèche vers le haut</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Après : le tas monte d’une case, la figure avance d’un pas</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Un anneau et son bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Un anneau presque plein</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Découpé : bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>volume plus bas ou plus haut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>préférences : tous les choix, le volume et vos propres touches</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Réservée au jeu : %1 lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Réservée au jeu : %1 quitte.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Réservée au jeu : %1 ouvre À propos.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Réservée au jeu : %1 appartient au jeu.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 seule ne sert pas à jouer : maintenez-la avec une autre touche.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Cette touche ne tape rien que le jeu sache nommer : choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Déjà prise : %1 est la touche de « %2 ».</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Déjà prise : %1 est déjà ajoutée à « %2 ».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Réservée au jeu : %1 ouvre les préférences.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Réservée au jeu : %1 règle le volume.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Impossible de créer un contexte OpenGL pour la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>C’est un nouveau record</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Inscrivez votre nom au tableau des scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Saisie</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P : les touches    H : comment jouer</translation>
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
        <translation>Flèches</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>déplacer le tas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>tourner la figure</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>reprendre</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>comment jouer</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>guide</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>plein écran</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>about</source>
        <translation>à propos</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>préférences</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>le déplace aussi</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>pas une image BMP lisible</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>pas une image BMP lisible : ses pixels sont tronqués</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>la taille d’image %1 n’est pas utilisable</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Tas vers la gauche</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Tas vers le haut</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Tas vers la droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Tas vers le bas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Tourner la figure</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Son activé ou coupé</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Affichage du score</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Guide d’atterrissage</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Échap</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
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
        <translation>ce n&apos;est pas un enregistrement de Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>l&apos;enregistrement est tronqué</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>le fichier est trop grand pour être un enregistrement</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>l&apos;enregistrement a été écrit par une version plus récente de Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>l&apos;enregistrement suit des règles que cette version de Kuvaro ne joue pas</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>l&apos;enregistrement est endommagé ou a été modifié</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>l&apos;enregistrement ne redonne pas le score qu&apos;il annonce</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonus %1, secondes %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Les résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Temps %1</translation>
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
        <translation>la valeur par défaut : WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>aucun compositeur à WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, et </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>l’écran X %1 est injoignable (d’après -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>aucun écran X n’est défini (DISPLAY est vide)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>l’écran X %1 est injoignable (d’après DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>aucun greffon de ce nom (Qt a : %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>elle n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>plateforme « %1 » : %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1 : impossible d’afficher le jeu : %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>la plateforme « %1 » n’affiche aucune fenêtre</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>plateforme « %1 » : pas d’OpenGL sur cette plateforme</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Impossible d’afficher le jeu : %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Affichage du s&amp;core</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Guide d’atterrissage</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Repère à fort contraste</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>Valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Vos propres touches</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Dès son prochain démarrage, le jeu parlera la langue du système.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Dès son prochain démarrage, le jeu parlera : %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Action&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sa touche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Votre touche&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Votre touche pour %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 ajoutée à « %2 ».</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>« %1 » n’a plus que sa propre touche.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Tous les choix sont revenus à leur état d’origine.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Cliquez un champ sous « Votre touche », puis la touche. Retour arrière l’efface.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>&amp;Manettes</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Langue</translation>
    </message>
</context>
</TS>
