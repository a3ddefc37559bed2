<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>El juego Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>El objetivo del juego: rellenar el contorno del marcador con las figuras voladoras.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Rellena el anillo alrededor del marcador con figuras voladoras</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Los desarrolladores de Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro es un juego de lógica en tres dimensiones. Figuras de cuatro bloques llegan volando, una tras otra, desde los cuatro lados de un tablero cuadrado. Nunca diriges una figura: mueves todo el montón, para que la figura choque con él donde tú quieras.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Rellena las ocho casillas alrededor del marcador y el anillo se recorta, el montón se cierra y los bloques quitados cuentan como tu bonificación. Una partida termina cuando una figura nueva choca con el montón en su primer paso; los mejores resultados se guardan en una tabla.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Las flechas desplazan el montón; la barra espaciadora gira la figura voladora</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H muestra cómo jugar: las cuatro reglas, con imágenes dibujadas por el propio juego</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G marca dónde se detendrá la figura voladora</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Arrastra con el ratón para girar la vista</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Cuatro bolas sobre el tablero inician una partida nueva, una demostración, la ventana Acerca de o salen del juego</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P pausa el juego, igual que cambiar a otro programa; el cartel de pausa enumera las teclas</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Cada desplazamiento, giro, aterrizaje y anillo recortado tiene su propio sonido breve; M apaga o enciende el sonido, y la elección se recuerda</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S muestra la puntuación sobre el tablero: la bonificación, el tiempo de juego y la mejor bonificación</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 juega a pantalla completa; F11 de nuevo o Esc devuelve la ventana</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>El montón con su marcador, una figura en vuelo y las cuatro bolas del menú</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>La primera versión: el juego, su tabla de resultados y paquetes para el escritorio.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, abre las preferencias: todas las opciones en una ventana, el volumen, una tecla propia para cada acción y un marcador de alto contraste que destaca con cualquier tipo de visión del color</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- y + bajan o suben el volumen</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>También se juega con mando, desde la primera figura hasta el final de la partida y su tabla de resultados</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: tus preferencias solo valen para esta sesión: no hay carpeta personal donde guardarlas</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: tus preferencias solo valen para esta sesión: otro usuario puede modificar %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: tus preferencias solo valen para esta sesión: %1 es un enlace de otro usuario o al archivo de otro usuario</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: tus preferencias solo valen para esta sesión: %1 supera los 64 KiB, es demasiado grande para ser del juego y se deja como está</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: tus preferencias solo valen para esta sesión: guardarlas haría que %1 superara los 64 KiB, demasiado grande para ser del juego, así que se deja como está</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: otra copia del juego estaba guardando tus preferencias en %1; tu cambio se guardará con el siguiente</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: no se pueden guardar tus preferencias en %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Empezar esta vez sin sonido; M vuelve a activarlo.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: un juego de lógica en 3D. Mueve el montón para que las figuras voladoras
rellenen el anillo alrededor del marcador. Los mejores resultados se guardan en
stat.txt junto al programa o, si el juego está instalado, en ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Reproducir la grabación ARCHIVO según las reglas, sin ventana, e imprimir la bonificación y los segundos que da.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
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
        <translation>Juego de lógica</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Rellena el anillo alrededor del marcador con las figuras voladoras</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>lógica;rompecabezas;bloques;3D;anillo;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>¡Fin de la partida! Recibes %n punto de bonificación. Pulsa Aceptar para continuar.</numerusform>
            <numerusform>¡Fin de la partida! Recibes %n puntos de bonificación. Pulsa Aceptar para continuar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: esta partida no se pudo guardar en %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 no es un historial de esta versión del juego y se deja como está</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: la grabación de esta partida no se reproduce; se guarda de todos modos</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Rellena las ocho casillas alrededor del &lt;b&gt;marcador&lt;/b&gt;, el bloque pequeño en el centro del tablero, con las figuras voladoras. Un anillo completo se recorta del tablero, y cada bloque recortado se suma a tu &lt;b&gt;bonificación&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Las figuras llegan por los carriles centrales, desde los cuatro lados por turnos&lt;/b&gt;: desde la derecha, arriba, abajo y la izquierda, una casilla cada cuarto de segundo. Nunca diriges una figura: mueves el montón para que la figura choque con él donde tú quieras.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Una figura se detiene en el primer bloque con el que chocaría&lt;/b&gt; y pasa a formar parte del montón. Los bloques junto a los que solo pasa no la detienen. Con &lt;b&gt;G&lt;/b&gt; el juego marca dónde se detendrá la figura voladora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Cada desplazamiento también hace avanzar un paso a la figura voladora.&lt;/b&gt; Las flechas desplazan todo el montón, marcador incluido, una casilla; el desplazamiento se rechaza si el montón toca el borde hacia el que se mueve o chocaría con la figura. La &lt;b&gt;barra espaciadora&lt;/b&gt; gira la figura un cuarto de vuelta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Tras más de 20 desplazamientos se mueve un bloque cerca del marcador&lt;/b&gt;: se quita uno y se coloca otro al azar cerca del marcador. Desplaza con intención.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Cuando las ocho casillas alrededor del marcador están llenas (o la franja dos casillas más afuera tiene exactamente 16 bloques), las dos filas y las dos columnas que cruzan el anillo se recortan y el montón se cierra hacia el marcador. Cuenta cada bloque de esas líneas enteras, no solo el anillo: aquí el anillo y un bloque muy por debajo en su columna. Una partida termina cuando una figura nueva choca con el montón en su primer paso, así que mantén despejados los carriles por donde llegan las figuras.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Flechas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>desplazan el montón y el marcador una casilla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espacio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>gira la figura voladora</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pausa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pausa, con las teclas sobre el tablero</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>esta ventana</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>la guía de aterrizaje: dónde se detendrá la figura</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>la puntuación: bonificación, tiempo y mejor bonificación</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>sonido apagado o encendido</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>pantalla completa, y vuelta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>una partida nueva</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Acerca de, con los mejores resultados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Arrastrar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>gira la vista</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bolas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nueva, Demo, Acerca de y Salir; la demo muestra cómo se rellena un anillo</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Cuatro reglas</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>En vuelo, con la guía</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Detenida en el primer bloque</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Antes de la flecha arriba</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Después: el montón sube una casilla, la figura avanza un paso</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Un anillo y su bonificación</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Un anillo a punto de llenarse</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Recortado: bonificación +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>bajar o subir el volumen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>preferencias: todas las opciones, el volumen y tus propias teclas</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Reservada para el juego: %1 empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Reservada para el juego: %1 sale del juego.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Reservada para el juego: %1 abre Acerca de.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Reservada para el juego: %1 es del juego.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 sola no sirve para jugar: mantenla pulsada junto con otra tecla.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Esta tecla no escribe nada que el juego sepa nombrar: elige otra.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Ocupada: %1 es la tecla de «%2».</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Ocupada: %1 ya está añadida a «%2».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Reservada para el juego: %1 abre las preferencias.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Reservada para el juego: %1 cambia el volumen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>No se puede crear un contexto OpenGL para la ventana principal</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>¡Es un nuevo récord!</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Escribe tu nombre para la tabla de récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Sonido apagado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: las teclas    H: cómo jugar</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volumen %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>mover el montón</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>girar la figura</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>seguir jugando</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>cómo jugar</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>guía</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>pantalla completa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>partida nueva</translation>
    </message>
    <message>
        <source>about</source>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferencias</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>también</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>no es una imagen BMP legible</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>no es una imagen BMP legible: sus píxeles están incompletos</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>el tamaño de imagen %1 no es utilizable</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Montón a la izquierda</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Montón arriba</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Montón a la derecha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Montón abajo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Girar la figura</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Sonido sí o no</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Puntuación en pantalla</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Guía de aterrizaje</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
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
        <translation>no es una grabación de Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>la grabación está cortada</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>el archivo es demasiado grande para ser una grabación</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>la grabación la escribió una versión más nueva de Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>la grabación sigue unas reglas que esta versión de Kuvaro no juega</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>la grabación está dañada o fue editada</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>la grabación no reproduce la puntuación que declara</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bonificación %1, segundos %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonif.</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bonificación %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Récord %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>el predeterminado: WAYLAND_DISPLAY no está definido</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR no está definido</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>no hay compositor en WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, y </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>no se puede acceder a la pantalla X %1 (de -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>no hay pantalla X definida (DISPLAY está vacío)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>no se puede acceder a la pantalla X %1 (de DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>no existe ese complemento (Qt tiene: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>no pudo iniciarse</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>plataforma «%1»: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: no se puede mostrar el juego: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>la plataforma «%1» no muestra ventanas</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>plataforma «%1»: no hay OpenGL en esa plataforma</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>No se puede mostrar el juego: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>&amp;Puntuación en pantalla</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Guía de aterrizaje</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Marcador de alto contraste</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Tus propias teclas</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>El del sistema</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Desde el próximo inicio, el juego usará el idioma del sistema.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Desde el próximo inicio, el juego usará este idioma: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Acción&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Su tecla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tu tecla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Tu tecla para %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 añadida a «%2».</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>«%1» solo tiene su propia tecla.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Todas las opciones vuelven a ser las de origen.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Pulsa un campo bajo «Tu tecla» y luego la tecla. Retroceso allí la quita.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Man&amp;dos</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
</TS>
