<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>Игра Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>Цель игры: заполнить летящими фигурами периметр вокруг маркера.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Рекорды</translation>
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
        <translation>Заполните кольцо вокруг маркера летящими фигурами</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Разработчики Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro — трёхмерная головоломка. Фигуры из четырёх блоков одна за другой влетают на квадратное поле с четырёх сторон. Фигурой вы не управляете: вместо этого вы двигаете всю кучу, чтобы фигура встретилась с ней там, где вам нужно.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Заполните восемь клеток вокруг маркера — и кольцо вырезается, куча смыкается, а убранные блоки идут в ваш бонус. Игра заканчивается, когда новая фигура врезается в кучу на первом же шаге; лучшие результаты сохраняются в таблице.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>Клавиши со стрелками сдвигают кучу, пробел поворачивает летящую фигуру</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H показывает, как играть: четыре правила с картинками, которые рисует сама игра</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G обводит контуром место, где остановится летящая фигура</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Перетаскивание мышью поворачивает вид</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Четыре шара на поле запускают новую игру, демонстрацию, окно «Об игре» или завершают игру</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P ставит игру на паузу, как и переключение на другую программу; на табличке паузы перечислены клавиши</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>У каждого сдвига, поворота, приземления и вырезанного кольца свой короткий звук; M выключает и включает звук, и этот выбор запоминается</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S показывает счёт над полем: бонус, время игры и лучший бонус</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 включает полноэкранный режим; повторное нажатие F11 или Esc возвращает окно</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>Куча с маркером, влетающая фигура и четыре шара меню</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>Первый выпуск: игра, таблица результатов и пакеты для настольных систем.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, открывает настройки: все параметры в одном окне, громкость, собственная клавиша для каждого действия и высококонтрастный маркер, заметный при любом типе цветового зрения</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- и + уменьшают или увеличивают громкость</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Играть можно и на геймпаде — от первой фигуры до конца игры и таблицы результатов</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: ваши настройки действуют только до выхода из игры: нет домашней папки, где их можно хранить</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: ваши настройки действуют только до выхода из игры: %1 может изменить другой пользователь</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: ваши настройки действуют только до выхода из игры: %1 — ссылка, которая принадлежит другому пользователю или ведёт на файл другого пользователя</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: ваши настройки действуют только до выхода из игры: %1 больше 64 КиБ — слишком велик для файла игры — и остаётся нетронутым</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: ваши настройки действуют только до выхода из игры: после их сохранения %1 стал бы больше 64 КиБ — слишком велик для файла игры, — поэтому он остаётся нетронутым</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: другой экземпляр игры как раз сохранял ваши настройки в %1; ваше изменение будет сохранено вместе со следующим</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: не удаётся сохранить ваши настройки в %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Запустить игру в этот раз без звука; M снова включит его.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: трёхмерная головоломка. Двигайте кучу так, чтобы летящие фигуры заполнили
кольцо вокруг маркера. Лучшие результаты хранятся в stat.txt рядом с программой
или, если игра установлена, в ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>По команде «%1 --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Воспроизвести запись ФАЙЛ по правилам без окна и вывести бонус и секунды, которые она даёт.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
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
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Заполните кольцо вокруг маркера летящими фигурами</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>головоломка;блоки;фигуры;3D;кольцо;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Игра окончена! Вы получили %n бонусное очко. Нажмите OK, чтобы продолжить.</numerusform>
            <numerusform>Игра окончена! Вы получили %n бонусных очка. Нажмите OK, чтобы продолжить.</numerusform>
            <numerusform>Игра окончена! Вы получили %n бонусных очков. Нажмите OK, чтобы продолжить.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: эту игру не удалось сохранить в %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 не является историей этой версии игры и остаётся как есть</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: запись этой игры не воспроизводится; она всё равно сохранена</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Заполните летящими фигурами восемь клеток вокруг &lt;b&gt;маркера&lt;/b&gt; — маленького блока в середине поля. Заполненное кольцо вырезается из поля, и каждый вырезанный блок прибавляется к вашему &lt;b&gt;бонусу&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. Фигуры влетают по средним полосам, по очереди с четырёх сторон&lt;/b&gt;: справа, сверху, снизу и слева, на одну клетку каждую четверть секунды. Фигурой вы не управляете: вы двигаете кучу так, чтобы фигура встретилась с ней там, где вам нужно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Фигура останавливается у первого блока, в который она врезалась бы,&lt;/b&gt; и становится частью кучи. Блоки, мимо которых она лишь пролетает, её не останавливают. Клавиша &lt;b&gt;G&lt;/b&gt; показывает контуром, где остановится летящая фигура.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Каждый сдвиг заодно продвигает летящую фигуру на один шаг.&lt;/b&gt; Стрелки сдвигают всю кучу вместе с маркером на одну клетку; сдвиг не выполняется, если куча касается края, к которому движется, или врезалась бы в фигуру. &lt;b&gt;Пробел&lt;/b&gt; поворачивает фигуру на четверть оборота.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. После более чем 20 сдвигов блок возле маркера переносится&lt;/b&gt;: один убирается, а другой появляется в случайном месте рядом с маркером. Сдвигайте обдуманно.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Когда восемь клеток вокруг маркера заполнены (или в поясе на расстоянии двух клеток от маркера ровно 16 блоков), две строки и два столбца, проходящие через кольцо, вырезаются, и куча сдвигается к маркеру. Засчитываются все блоки этих линий целиком, а не только кольцо: здесь это кольцо и один блок далеко под ним в том же столбце. Игра заканчивается, когда новая фигура врезается в кучу на первом же шаге, поэтому держите свободными полосы, по которым влетают фигуры.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Стрелки&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>сдвигают кучу и маркер на одну клетку</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пробел&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>поворачивает летящую фигуру</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>пауза со списком клавиш на поле</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>это окно</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>подсказка посадки: где остановится фигура</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>счёт: бонус, время и лучший бонус</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>выключить или включить звук</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>полноэкранный режим и обратно</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>«Об игре», с лучшими результатами</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Перетаскивание&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>поворачивает вид</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Шары&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Новая игра, Демо, Об игре и Выход; демо показывает, как заполняется кольцо</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Четыре правила</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>В полёте, с подсказкой</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Остановилась у первого блока</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>До нажатия стрелки вверх</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>После: куча на клетку выше, фигура на шаг дальше</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Кольцо и его бонус</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Кольцо почти заполнено</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Вырезано: бонус +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>уменьшить или увеличить громкость</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>настройки: все параметры, громкость и ваши клавиши</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Клавиша зарезервирована: %1 начинает новую игру.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Клавиша зарезервирована: %1 завершает игру.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Клавиша зарезервирована: %1 открывает окно «Об игре».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Клавиша зарезервирована: %1 нужна самой игре.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>Клавиша %1 сама по себе не годится для игры: удерживайте её вместе с другой клавишей.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>У этой клавиши нет названия, понятного игре: выберите другую.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Занята: %1 — клавиша действия «%2».</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Занята: %1 уже добавлена к действию «%2».</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Клавиша зарезервирована: %1 открывает настройки.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Клавиша зарезервирована: %1 меняет громкость.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Не удаётся создать контекст OpenGL для главного окна</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>Это новый рекорд</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Впишите своё имя в таблицу рекордов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Ввод имени</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: клавиши    H: как играть</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Громкость %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>двигать кучу</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>вращать фигуру</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>продолжить</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>как играть</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>подсказка посадки</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>score</source>
        <translation>счёт</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>полный экран</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>about</source>
        <translation>об игре</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Стик</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>тоже</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>не является читаемым изображением BMP</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>не является читаемым изображением BMP: пиксельные данные обрываются</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>размер изображения %1 не подходит</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Сдвинуть кучу влево</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Сдвинуть кучу вверх</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Сдвинуть кучу вправо</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Сдвинуть кучу вниз</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Повернуть фигуру</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Звук вкл./выкл.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Показ счёта</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Подсказка посадки</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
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
        <translation>это не запись Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>запись обрезана</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>файл слишком велик для записи</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>запись сделана более новой версией Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>запись сделана по правилам, которые эта версия Kuvaro не знает</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>запись повреждена или изменена</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>запись не даёт заявленного результата</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>бонус %1, секунды %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Таблица результатов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Сек.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Bonus %1</source>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Время %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Рекорд %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>по умолчанию: WAYLAND_DISPLAY не задана</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR не задана</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>нет композитора по WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, и </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>X-дисплей %1 недоступен (из -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>X-дисплей не задан (DISPLAY пуста)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>X-дисплей %1 недоступен (из DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>нет такого модуля (в Qt есть: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>не удалось запустить</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>платформа «%1»: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: не удаётся показать игру: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>платформа «%1» не показывает окон</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>платформа «%1»: на этой платформе нет OpenGL</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Не удаётся показать игру: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>Показывать &amp;счёт</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Подсказка посадки</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>Высококонтрастный &amp;маркер</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Полный &amp;экран</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Ваши клавиши</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>Со следующего запуска игра будет на языке системы.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>Со следующего запуска язык игры: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Действие&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Клавиша игры&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ваша клавиша&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Ваша клавиша: %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>Клавиша %1 добавлена к действию «%2».</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>У действия «%1» осталась только своя клавиша.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Все настройки возвращены к исходным.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Щёлкните поле в столбце «Ваша клавиша», затем нажмите клавишу. Backspace в поле убирает её.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>Г&amp;еймпады</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
</TS>
