<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Gra Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Cel gry: wypełnić lecącymi figurami obwód wokół znacznika.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Wypełnij pierścień wokół znacznika lecącymi figurami</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Twórcy Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro to trójwymiarowa gra logiczna. Figury z czterech klocków wlatują jedna po drugiej z czterech stron kwadratowej planszy. Nigdy nie sterujesz figurą: zamiast tego przesuwasz cały stos tak, aby figura trafiła w niego tam, gdzie chcesz.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Wypełnij osiem pól wokół znacznika: pierścień zostanie wycięty, stos się zsunie, a usunięte klocki doliczą się do twojego bonusu. Gra kończy się, gdy nowa figura uderzy w stos już w pierwszym kroku; najlepsze wyniki są zapisywane w tabeli.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Klawisze strzałek przesuwają stos, spacja obraca lecącą figurę</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H pokazuje, jak grać: cztery zasady z obrazkami rysowanymi przez samą grę</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G obrysowuje miejsce, w którym zatrzyma się lecąca figura</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Przeciąganie myszą obraca widok</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Cztery kule na planszy rozpoczynają nową grę, pokaz, okno „O grze” lub kończą grę</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P wstrzymuje grę, podobnie jak przełączenie się na inny program; na tablicy pauzy są wypisane klawisze</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Każde przesunięcie, obrót, lądowanie i wycięty pierścień ma własny krótki dźwięk; M wyłącza lub włącza dźwięk, a wybór zostaje zapamiętany</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S pokazuje wynik nad planszą: bonus, czas gry i najlepszy bonus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 włącza tryb pełnoekranowy; ponowne F11 lub Esc przywraca okno</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Stos ze znacznikiem, nadlatująca figura i cztery kule menu</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Pierwsze wydanie: gra, tabela wyników i pakiety dla środowisk graficznych.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, otwiera ustawienia: wszystkie opcje w jednym oknie, głośność, własny klawisz dla każdej akcji i wysokokontrastowy znacznik, dobrze widoczny przy każdym rodzaju widzenia barw</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- i + zmniejszają lub zwiększają głośność</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Można też grać na padzie — od pierwszej figury aż do końca gry i tabeli wyników</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: twoje ustawienia obowiązują tylko do zamknięcia gry: brak katalogu domowego, w którym można je przechowywać</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: twoje ustawienia obowiązują tylko do zamknięcia gry: %1 może zmienić inny użytkownik</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: twoje ustawienia obowiązują tylko do zamknięcia gry: %1 to dowiązanie należące do innego użytkownika lub wskazujące na plik innego użytkownika</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: twoje ustawienia obowiązują tylko do zamknięcia gry: %1 ma ponad 64 KiB — za dużo jak na plik gry — i pozostaje nietknięty</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: twoje ustawienia obowiązują tylko do zamknięcia gry: po ich zapisaniu %1 miałby ponad 64 KiB — za dużo jak na plik gry — więc pozostaje nietknięty</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: inna kopia gry właśnie zapisywała twoje ustawienia w %1; twoja zmiana zostanie zapisana razem z następną</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: nie można zapisać twoich ustawień w %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Uruchamia grę tym razem bez dźwięku; M włącza go ponownie.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: trójwymiarowa gra logiczna. Przesuwaj stos tak, aby lecące figury
wypełniły pierścień wokół znacznika. Najlepsze wyniki są zapisywane w stat.txt
obok programu lub, w przypadku zainstalowanej gry, w ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Sposób użycia: %1 [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Odtwórz nagranie PLIK według zasad, bez okna, i wypisz premię oraz sekundy, które daje.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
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
        <translation>Gra logiczna</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Wypełnij pierścień wokół znacznika lecącymi figurami</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>łamigłówka;logiczna;klocki;3D;pierścień;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Koniec gry! Otrzymujesz %n punkt bonusowy. Naciśnij OK, aby kontynuować.</numerusform>
            <numerusform>Koniec gry! Otrzymujesz %n punkty bonusowe. Naciśnij OK, aby kontynuować.</numerusform>
            <numerusform>Koniec gry! Otrzymujesz %n punktów bonusowych. Naciśnij OK, aby kontynuować.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: nie udało się zachować tej gry w %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 nie jest historią tej wersji gry i pozostaje bez zmian</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: nagrania tej gry nie da się odtworzyć; mimo to zostaje zachowane</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Wypełnij lecącymi figurami osiem pól wokół &lt;b&gt;znacznika&lt;/b&gt; — małego klocka na środku planszy. Pełny pierścień zostaje wycięty z planszy, a każdy wycięty klocek zwiększa twój &lt;b&gt;bonus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Figury wlatują środkowymi torami, po kolei z czterech stron&lt;/b&gt;: z prawej, z góry, z dołu i z lewej, o jedno pole co ćwierć sekundy. Nigdy nie sterujesz figurą: przesuwasz stos tak, aby figura trafiła w niego tam, gdzie chcesz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Figura zatrzymuje się na pierwszym klocku, w który by uderzyła,&lt;/b&gt; i staje się częścią stosu. Klocki, obok których tylko przelatuje, jej nie zatrzymują. Klawisz &lt;b&gt;G&lt;/b&gt; obrysowuje miejsce, w którym zatrzyma się lecąca figura.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Każde przesunięcie posuwa też lecącą figurę o krok dalej.&lt;/b&gt; Strzałki przesuwają cały stos, razem ze znacznikiem, o jedno pole; przesunięcie jest odrzucane, gdy stos dotyka krawędzi, w której stronę się porusza, lub gdy uderzyłby w figurę. &lt;b&gt;Spacja&lt;/b&gt; obraca figurę o ćwierć obrotu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Po ponad 20 przesunięciach klocek przy znaczniku zmienia miejsce&lt;/b&gt;: jeden znika, a inny spada w losowe miejsce obok znacznika. Przesuwaj z rozmysłem.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Gdy osiem pól wokół znacznika jest zapełnionych (lub w pasie dwa pola od znacznika jest dokładnie 16 klocków), dwa wiersze i dwie kolumny przechodzące przez pierścień zostają wycięte, a stos zsuwa się w stronę znacznika. Liczy się każdy klocek w tych całych liniach, nie tylko pierścień: tutaj pierścień i jeden klocek daleko pod nim w tej samej kolumnie. Gra kończy się, gdy nowa figura uderzy w stos już w pierwszym kroku, więc utrzymuj wolne tory, którymi wlatują figury.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Strzałki&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>przesuwają stos i znacznik o jedno pole</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spacja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>obraca lecącą figurę</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pauza z listą klawiszy na planszy</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>to okno</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>podpowiedź lądowania: gdzie zatrzyma się figura</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>wynik: bonus, czas i najlepszy bonus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>wyłączenie lub włączenie dźwięku</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>pełny ekran i z powrotem</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>„O grze”, z najlepszymi wynikami</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>wyjście</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Przeciąganie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>obraca widok</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kule&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nowa gra, Demo, O grze i Wyjście; demo pokazuje, jak wypełnia się pierścień</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Cztery zasady</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>W locie, z podpowiedzią</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Zatrzymana na pierwszym klocku</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Przed strzałką w górę</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Po niej: stos o pole wyżej, figura o krok dalej</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Pierścień i jego bonus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Pierścień prawie pełny</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Wycięto: bonus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>zmniejszenie lub zwiększenie głośności</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>ustawienia: wszystkie opcje, głośność i twoje klawisze</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Klawisz zarezerwowany: %1 rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Klawisz zarezerwowany: %1 kończy grę.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Klawisz zarezerwowany: %1 otwiera okno „O grze”.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Klawisz zarezerwowany: %1 jest potrzebny samej grze.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>Sam %1 nie nadaje się do gry: przytrzymaj go razem z innym klawiszem.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Ten klawisz nie ma nazwy znanej grze: wybierz inny.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Zajęty: %1 to klawisz akcji „%2”.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Zajęty: %1 jest już dodany do akcji „%2”.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Klawisz zarezerwowany: %1 otwiera ustawienia.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Klawisz zarezerwowany: %1 zmienia głośność.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Nie można utworzyć kontekstu OpenGL dla okna głównego</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>To nowy rekord</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Wpisz swoje imię na listę rekordów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Wpisywanie imienia</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: klawisze    H: jak grać</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Głośność %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>przesuń stos</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>obróć figurę</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>graj dalej</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>jak grać</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>podpowiedź lądowania</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>score</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>pełny ekran</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>about</source>
        <translation>o grze</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>wyjście</translation>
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
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Gałka</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>też</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>to nie jest czytelny obraz BMP</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>nie znaleziono pliku</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>to nie jest czytelny obraz BMP: dane pikseli są ucięte</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>rozmiar obrazu %1 nie nadaje się do użycia</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Przesuń stos w lewo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Przesuń stos w górę</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Przesuń stos w prawo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Przesuń stos w dół</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Obróć figurę</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Włącz lub wyłącz dźwięk</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Wyświetlanie wyniku</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Podpowiedź lądowania</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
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
        <translation>to nie jest nagranie Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>nagranie jest ucięte</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>plik jest za duży, aby być nagraniem</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>nagranie zapisała nowsza wersja Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>nagranie powstało według zasad, których ta wersja Kuvaro nie zna</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>nagranie jest uszkodzone lub było edytowane</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>nagranie nie odtwarza wyniku, który podaje</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>premia %1, sekundy %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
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
        <translation>Czas %1</translation>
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
        <translation>wartość domyślna: nie ustawiono WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>nie ustawiono XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>brak kompozytora pod WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> oraz </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>nie można połączyć się z ekranem X %1 (z opcji -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>nie ustawiono ekranu X (zmienna DISPLAY jest pusta)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>nie można połączyć się z ekranem X %1 (ze zmiennej DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>brak takiej wtyczki (dostępne w Qt: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>nie udało się jej uruchomić</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>platforma „%1”: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: nie można wyświetlić gry: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>platforma „%1” nie wyświetla okien</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>platforma „%1”: brak OpenGL na tej platformie</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Nie można wyświetlić gry: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Pokazuj &amp;wynik</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Podpowiedź lądowania</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Znacznik o wysokim kontraście</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>P&amp;rzywróć domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Twoje klawisze</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Od następnego uruchomienia gra będzie w języku systemu.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Od następnego uruchomienia język gry: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Akcja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Klawisz gry&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Twój klawisz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Twój klawisz: %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>Dodano klawisz %1 do akcji „%2”.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>Akcja „%1” ma teraz tylko własny klawisz.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Przywrócono wszystkie ustawienia początkowe.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Kliknij pole w kolumnie „Twój klawisz”, a potem naciśnij klawisz. Backspace w tym polu go usuwa.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>P&amp;ady</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Język</translation>
    </message>
</context>
</TS>
